<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
<context>
    <name>commandline</name>
    <message>
        <source>오르반 탄드릴 단어장 합치기/나누기 마법사: 여러 단어장을 하나로 합치거나 한 단어장을 나눕니다.</source>
        <translation>Orvane Tandril Word Book Merge/Divide Wizard: merges several word books into one or divides one word book.</translation>
    </message>
</context>
<context>
    <name>dovan</name>
    <message>
        <source>저장할 파일이 정해지지 않았습니다.</source>
        <translation>No file to save to has been chosen.</translation>
    </message>
    <message>
        <source>합칠 단어장에 옮길 줄이 하나도 없습니다.</source>
        <translation>The word books to merge have no lines to copy.</translation>
    </message>
</context>
<context>
    <name>dovan::DivisionModel</name>
    <message>
        <source>단어</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>뜻</source>
        <translation>Meaning</translation>
    </message>
</context>
<context>
    <name>dovan::frmmain</name>
    <message>
        <source>오르반 탄드릴 단어장 파일(*.ots)|*.ots|텍스트 파일(*.txt)|*.txt|모든 형식(*.*)|*.*</source>
        <translation>Orvane Tandril word books (*.ots)|*.ots|Text files (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>오르반 탄드릴 단어장 파일(*.ots)|*.ots|텍스트 파일(*.txt)|*.txt|</source>
        <translation>Orvane Tandril word books (*.ots)|*.ots|Text files (*.txt)|*.txt|</translation>
    </message>
    <message>
        <source>|모든 형식(*.*)|*.*</source>
        <translation>|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>단어장 열기</source>
        <translation>Open word book</translation>
    </message>
    <message>
        <source>단어장 저장</source>
        <translation>Save word book</translation>
    </message>
    <message>
        <source>오르반 탄드릴 단어장 합치기/나누기 마법사 v1.1</source>
        <translation>Orvane Tandril Word Book Merge/Divide Wizard v1.1</translation>
    </message>
    <message>
        <source>합치기</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>추가(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>제거(&amp;R)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>저장 :</source>
        <translation>Save to:</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>합치기(&amp;C)</source>
        <translation>&amp;Merge</translation>
    </message>
    <message>
        <source>나누기</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>출력 :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>선택 영역 리스트에서 제거(&amp;D)</source>
        <translation>&amp;Delete selection from list</translation>
    </message>
    <message>
        <source>선택 영역 저장(&amp;S)</source>
        <translation>&amp;Save selection</translation>
    </message>
    <message>
        <source>오류가 발생하였습니다.
</source>
        <translation>An error occurred.
</translation>
    </message>
    <message>
        <source>모든 파일(*.*)|*</source>
        <translation>All files (*.*)|*</translation>
    </message>
    <message>
        <source>저장되었습니다.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>잘못되었습니다</source>
        <translation>No file was chosen.</translation>
    </message>
    <message>
        <source>저장되었습니다</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
</context>
</TS>
