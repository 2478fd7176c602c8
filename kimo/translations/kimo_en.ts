<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
<context>
    <name>kimo</name>
    <message>
        <source>저장할 파일의 확장자를 알 수 없습니다: %1
.ots, .txt, .csv, .tsv, .kvtml 가운데 하나를 쓰십시오.</source>
        <translation>The file to write has an unknown extension: %1
Use .ots, .txt, .csv, .tsv or .kvtml.</translation>
    </message>
    <message>
        <source>Anki 꾸러미로는 저장할 수 없습니다: %1
Anki에서 가져오려면 TSV 파일(.tsv)로 저장하십시오.</source>
        <translation>Cannot write an Anki package: %1
To import into Anki, write a TSV file (.tsv) instead.</translation>
    </message>
    <message>
        <source>변환하지 못했습니다. </source>
        <translation>Could not convert. </translation>
    </message>
    <message>
        <source>%1 (%2) → %3 (%4): 항목 %5개를 옮겼습니다.</source>
        <translation>%1 (%2) → %3 (%4): %5 entries copied.</translation>
    </message>
    <message>
        <source>오르반 탄드릴 Smart Converter: 자유로운 목록을 단어장으로 바꿉니다.
--convert로는 창 없이 단어장의 형식을 바꿉니다(CSV, TSV, KVTML, Anki 꾸러미, 탄드릴 단어장).</source>
        <translation>Orvane Tandril Smart Converter: turns free-form lists into word books.
With --convert it changes the format of a word book without a window (CSV, TSV, KVTML, Anki package, Tandril word book).</translation>
    </message>
    <message>
        <source>IN을 OUT으로 변환합니다. OUT의 확장자가 형식을 정합니다(.ots와 .txt는 탄드릴 단어장, .csv, .tsv, .kvtml).</source>
        <translation>Converts IN into OUT. The extension of OUT sets the format (.ots and .txt are Tandril word books; .csv, .tsv, .kvtml).</translation>
    </message>
    <message>
        <source>읽을 단어장 (--convert와 함께)</source>
        <translation>Word book to read (with --convert)</translation>
    </message>
    <message>
        <source>쓸 단어장 (--convert와 함께)</source>
        <translation>Word book to write (with --convert)</translation>
    </message>
    <message>
        <source>알 수 없는 인수입니다: %1
</source>
        <translation>Unknown argument: %1
</translation>
    </message>
    <message>
        <source>--convert에는 IN과 OUT 두 파일이 필요합니다.
</source>
        <translation>--convert needs two files, IN and OUT.
</translation>
    </message>
    <message>
        <source>//스페이스로 단어와 뜻이 구분되어 있을 경우</source>
        <translation>//When a space separates the word from its meaning</translation>
    </message>
    <message>
        <source>//특정 문자(ex:콤마 혹은 세미콜론)로 단어와 뜻이 구분되어 있을 경우</source>
        <translation>//When a character (e.g. a comma or a semicolon) separates the word from its meaning</translation>
    </message>
    <message>
        <source>//스페이스나 특정문자가 한 줄의 뜻에 중복 포함된 경우</source>
        <translation>//When the meaning on a line holds the space or the character again</translation>
    </message>
    <message>
        <source>단어</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>변환된 내용에 예외가 있을 수 있습니다.
변환된 텍스트를 확인해 보시기 바랍니다.</source>
        <translation>Some lines may not have converted as intended.
Please check the converted text.</translation>
    </message>
</context>
<context>
    <name>kimo::frmexample</name>
    <message>
        <source>변환할 수 있는 파일의 예</source>
        <translation>Examples of files that can be converted</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kimo::frmmain</name>
    <message>
        <source>오르반 탄드릴 Smart Converter v0.5</source>
        <translation>Orvane Tandril Smart Converter v0.5</translation>
    </message>
    <message>
        <source>1단계 : 텍스트 문서를 아래 칸에 복사-붙여넣기 하세요. 양이 너무 많아 짤릴 경우엔 분할해서 삽입해 주세요.</source>
        <translation>Step 1: Copy and paste your text into the box below. If it is too long and gets cut off, paste it in parts.</translation>
    </message>
    <message>
        <source>2단계 : 변환 방법을 선택해 주세요.</source>
        <translation>Step 2: Choose how to convert.</translation>
    </message>
    <message>
        <source>3단계 : 변환을 시작하세요!             4단계 : 단어장으로 저장하세요.</source>
        <translation>Step 3: Start the conversion!             Step 4: Save it as a word book.</translation>
    </message>
    <message>
        <source>ANSI(CP949)로 저장, CP949에 없는 글자가 있으면 UTF-8로 저장</source>
        <translation>Saved as ANSI (CP949); as UTF-8 if a character is not in CP949</translation>
    </message>
    <message>
        <source>단어장은 ANSI(CP949)로 저장됩니다. CP949로 쓸 수 없는 글자(é, ü, 이모지 등)가 있으면 글자를 잃지 않도록 파일 전체를 UTF-8로 저장합니다.</source>
        <translation>The word book is saved as ANSI (CP949). If it holds characters CP949 cannot write (é, ü, emoji and the like), the whole file is saved as UTF-8 so that no character is lost.</translation>
    </message>
    <message>
        <source>구분자</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>단어 abc</source>
        <translation>word abc</translation>
    </message>
    <message>
        <source>단어,abc</source>
        <translation>word,abc</translation>
    </message>
    <message>
        <source>행 단위 구분</source>
        <translation>Split each line once</translation>
    </message>
    <message>
        <source>추가 옵션</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>예제</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>변환 시작(&amp;C)</source>
        <translation>&amp;Convert</translation>
    </message>
    <message>
        <source>단어장으로 저장</source>
        <translation>Save as word book</translation>
    </message>
    <message>
        <source>단어장 저장</source>
        <translation>Save word book</translation>
    </message>
    <message>
        <source>단어장 파일(*.ots)|*.ots</source>
        <translation>Word books (*.ots)|*.ots</translation>
    </message>
</context>
</TS>
