<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
<context>
    <name>commandline</name>
    <message>
        <source>이 도움말을 보여 줍니다.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>판 번호를 보여 줍니다.</source>
        <translation>Shows the version number.</translation>
    </message>
    <message>
        <source>알 수 없는 인수입니다: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
</context>
<context>
    <name>formats</name>
    <message>
        <source>Anki 꾸러미를 읽을 수 없습니다: %1</source>
        <translation>Cannot read the Anki package: %1</translation>
    </message>
    <message>
        <source>메모리가 부족합니다.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>압축된 모음이 손상되었습니다(%1).</source>
        <translation>The compressed collection is damaged (%1).</translation>
    </message>
    <message>
        <source>압축된 모음이 중간에 끊겼습니다.</source>
        <translation>The compressed collection breaks off.</translation>
    </message>
    <message>
        <source>임시 파일에 쓸 수 없습니다(%1).</source>
        <translation>Cannot write the temporary file (%1).</translation>
    </message>
    <message>
        <source>모음이 너무 큽니다(풀면 %1 MB 넘게).</source>
        <translation>The collection is too large (over %1 MB unpacked).</translation>
    </message>
    <message>
        <source>모음을 열 수 없습니다.</source>
        <translation>Cannot open the collection.</translation>
    </message>
    <message>
        <source>모음이 SQLite 데이터베이스가 아닙니다.</source>
        <translation>The collection is not an SQLite database.</translation>
    </message>
    <message>
        <source>Anki 모음이 아닙니다(col, notes 표가 없습니다).</source>
        <translation>Not an Anki collection (no col and notes tables).</translation>
    </message>
    <message>
        <source>Anki 모음이 아닙니다(notes 표에 flds 칸이 없습니다).</source>
        <translation>Not an Anki collection (the notes table has no flds column).</translation>
    </message>
    <message>
        <source>모음을 읽는 데 너무 오래 걸립니다.</source>
        <translation>Reading the collection takes too long.</translation>
    </message>
    <message>
        <source>모음이 손상되었습니다(%1).</source>
        <translation>The collection is damaged (%1).</translation>
    </message>
    <message>
        <source>zip 압축 파일이 아닙니다.</source>
        <translation>Not a zip archive.</translation>
    </message>
    <message>
        <source>zip 압축 파일이 손상되었습니다.</source>
        <translation>The zip archive is damaged.</translation>
    </message>
    <message>
        <source>폴더 밖을 가리키는 이름(%1)이 들어 있습니다.</source>
        <translation>It holds a name that points outside its folder (%1).</translation>
    </message>
    <message>
        <source>모음(collection.anki2)이 들어 있지 않습니다.</source>
        <translation>It holds no collection (collection.anki2).</translation>
    </message>
    <message>
        <source>모음이 너무 크거나 지나치게 압축되어 있습니다(zip 폭탄).</source>
        <translation>The collection is too large or compressed too far (a zip bomb).</translation>
    </message>
    <message>
        <source>임시 파일을 만들 수 없습니다(%1).</source>
        <translation>Cannot create a temporary file (%1).</translation>
    </message>
    <message>
        <source>모음이 적힌 크기보다 큽니다.</source>
        <translation>The collection is larger than its recorded size.</translation>
    </message>
    <message>
        <source>모음을 풀 수 없습니다(%1).</source>
        <translation>Cannot unpack the collection (%1).</translation>
    </message>
    <message>
        <source>%1번째 줄에서 연 따옴표가 닫히지 않았습니다.</source>
        <translation>The quote opened on line %1 is never closed.</translation>
    </message>
    <message>
        <source>%1번째 줄의 칸이 너무 깁니다(%2자 넘게).</source>
        <translation>A field on line %1 is too long (over %2 characters).</translation>
    </message>
    <message>
        <source>zip 압축 파일</source>
        <translation>a zip archive</translation>
    </message>
    <message>
        <source>SQLite 데이터베이스</source>
        <translation>an SQLite database</translation>
    </message>
    <message>
        <source>zstd 압축 파일</source>
        <translation>a zstd compressed file</translation>
    </message>
    <message>
        <source>PDF 문서</source>
        <translation>a PDF document</translation>
    </message>
    <message>
        <source>텍스트가 아닌 파일</source>
        <translation>a file that is not text</translation>
    </message>
    <message>
        <source>KVTML 단어장</source>
        <translation>a KVTML word book</translation>
    </message>
    <message>
        <source>XML 문서</source>
        <translation>an XML document</translation>
    </message>
    <message>
        <source>오르반 탄드릴 단어장</source>
        <translation>Orvane Tandril word book</translation>
    </message>
    <message>
        <source>CSV 파일</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>TSV 파일</source>
        <translation>TSV file</translation>
    </message>
    <message>
        <source>KVTML 파일</source>
        <translation>KVTML file</translation>
    </message>
    <message>
        <source>Anki 꾸러미</source>
        <translation>Anki package</translation>
    </message>
    <message>
        <source>다른 프로그램의 단어장(%1)</source>
        <translation>Word books of other programs (%1)</translation>
    </message>
    <message>
        <source>CSV 파일(*.csv)|*.csv|KVTML 파일(*.kvtml)|*.kvtml|Anki 가져오기용 텍스트(*.tsv)|*.tsv</source>
        <translation>CSV files (*.csv)|*.csv|KVTML files (*.kvtml)|*.kvtml|Text for Anki import (*.tsv)|*.tsv</translation>
    </message>
    <message>
        <source> 파일</source>
        <translation> file</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Anki 꾸러미로는 저장할 수 없습니다. Anki에서 가져오려면 TSV 파일(.tsv)로 저장하십시오.</source>
        <translation>Cannot save as an Anki package. To import into Anki, save as a TSV file (.tsv).</translation>
    </message>
    <message>
        <source>XML 문서가 올바르지 않습니다(%1번째 줄: %2).</source>
        <translation>The XML document is not well-formed (line %1: %2).</translation>
    </message>
    <message>
        <source>엔티티를 선언한 XML 문서는 읽지 않습니다.</source>
        <translation>XML documents that declare entities are not read.</translation>
    </message>
    <message>
        <source>XML 문서에 정의되지 않은 엔티티(&amp;%1;)가 있습니다.</source>
        <translation>The XML document holds an undefined entity (&amp;%1;).</translation>
    </message>
    <message>
        <source>KVTML 단어장이 아닙니다(최상위 요소가 &lt;%1&gt;입니다).</source>
        <translation>Not a KVTML word book (the top element is &lt;%1&gt;).</translation>
    </message>
    <message>
        <source>KVTML 단어장이 아닙니다(XML 요소가 없습니다).</source>
        <translation>Not a KVTML word book (it has no XML element).</translation>
    </message>
    <message>
        <source>%1번째 항목의 칸이 너무 깁니다(%2자 넘게).</source>
        <translation>A field of entry %1 is too long (over %2 characters).</translation>
    </message>
    <message>
        <source>%1이라는 이름이지만 내용은 %2입니다.</source>
        <translation>It is named as a %1, but its content is %2.</translation>
    </message>
    <message>
        <source>없는 항목입니다</source>
        <translation>no such entry</translation>
    </message>
    <message>
        <source>암호화되어 있습니다</source>
        <translation>it is encrypted</translation>
    </message>
    <message>
        <source>지원하지 않는 압축 방식(%1)입니다</source>
        <translation>unsupported compression method (%1)</translation>
    </message>
    <message>
        <source>항목의 머리가 목록과 다릅니다</source>
        <translation>the entry header differs from the directory</translation>
    </message>
    <message>
        <source>항목이 파일 밖으로 이어집니다</source>
        <translation>the entry runs past the end of the file</translation>
    </message>
    <message>
        <source>항목이 적힌 크기보다 큽니다</source>
        <translation>the entry is larger than its recorded size</translation>
    </message>
    <message>
        <source>메모리가 부족합니다</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>압축된 자료가 손상되었습니다</source>
        <translation>the compressed data is damaged</translation>
    </message>
    <message>
        <source>압축된 자료가 중간에 끊겼습니다</source>
        <translation>the compressed data breaks off</translation>
    </message>
    <message>
        <source>항목이 적힌 크기보다 작습니다</source>
        <translation>the entry is smaller than its recorded size</translation>
    </message>
    <message>
        <source>CRC가 맞지 않습니다</source>
        <translation>CRC mismatch</translation>
    </message>
</context>
<context>
    <name>print::PrintPreview</name>
    <message>
        <source>인쇄 미리 보기 - %1</source>
        <translation>Print Preview - %1</translation>
    </message>
    <message>
        <source>인쇄</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PDF로 저장</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>이전 쪽</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>다음 쪽</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>폭 맞춤</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>쪽 전체</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 / %2 쪽</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>PDF 파일(*.pdf)|*.pdf</source>
        <translation>PDF files (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>PDF로 저장했습니다: %1</source>
        <translation>Saved as PDF: %1</translation>
    </message>
</context>
<context>
    <name>printlayout</name>
    <message>
        <source>단어 목록</source>
        <translation>Word List</translation>
    </message>
    <message>
        <source>시험지</source>
        <translation>Test Sheet</translation>
    </message>
    <message>
        <source>정답</source>
        <translation>Answer Key</translation>
    </message>
    <message>
        <source>%1 외 %2권</source>
        <translation>%1 and %2 more</translation>
    </message>
</context>
<context>
    <name>printpreview</name>
    <message>
        <source>인쇄할 단어가 없습니다.</source>
        <translation>There are no words to print.</translation>
    </message>
</context>
<context>
    <name>sheetpainter</name>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>점수</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>오르반 탄드릴</source>
        <translation>Orvane Tandril</translation>
    </message>
    <message>
        <source>PDF를 만들지 못했습니다.</source>
        <translation>Could not make the PDF.</translation>
    </message>
</context>
<context>
    <name>textfile</name>
    <message>
        <source>파일이 없습니다</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>파일이 너무 큽니다</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>텍스트 파일이 아닙니다</source>
        <translation>not a text file</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>저장 공간이 부족합니다</source>
        <translation>not enough disk space</translation>
    </message>
    <message>
        <source>쓰기 권한이 없습니다</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>읽기 전용 위치입니다</source>
        <translation>the location is read-only</translation>
    </message>
    <message>
        <source>폴더가 없습니다</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>같은 이름의 폴더가 있습니다</source>
        <translation>a folder of the same name exists</translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>열리지 않은 파일</source>
        <translation>file not open</translation>
    </message>
    <message>
        <source>파일을 저장하지 못했습니다.</source>
        <translation>Could not save the file.</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다.</source>
        <translation>Could not read the file.</translation>
    </message>
</context>
<context>
    <name>titles</name>
    <message>
        <source>오류</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>안내</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>주의</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>예(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>아니요(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>폴더 선택</source>
        <translation>Choose folder</translation>
    </message>
</context>
</TS>
