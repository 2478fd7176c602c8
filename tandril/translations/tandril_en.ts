<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
<context>
    <name>EndPanel</name>
    <message>
        <source>단어노트</source>
        <translation>Word Note</translation>
    </message>
    <message>
        <source>오답재시</source>
        <translation>Retry Wrong</translation>
    </message>
    <message>
        <source>메인화면</source>
        <translation>Main Window</translation>
    </message>
    <message>
        <source>오답테스트를 하지 않고 메인으로 돌아가시겠습니까?</source>
        <translation>Go back to the main window without retrying the wrong answers?</translation>
    </message>
    <message>
        <source>물음</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>ObjectRun</name>
    <message>
        <source>객관식 테스트가 완료되었습니다.</source>
        <translation>The multiple-choice test is complete.</translation>
    </message>
    <message>
        <source>%1번 건너뜀</source>
        <extracomment>How many questions were skipped, at the end of the status line.</extracomment>
        <translation>Skipped:&#xa0;%1</translation>
    </message>
    <message>
        <source>이전문제 : </source>
        <translation>Previous question:</translation>
    </message>
    <message>
        <source>정답 : </source>
        <translation>Answer:</translation>
    </message>
</context>
<context>
    <name>ObjectiveWindow</name>
    <message>
        <source>오르반 탄드릴 지정객관식 테스트</source>
        <translation>Orban Tandril Custom Multiple-Choice Test</translation>
    </message>
    <message>
        <source>오르반 탄드릴 객관식 테스트</source>
        <translation>Orban Tandril Multiple-Choice Test</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>이전문제 정답 보기</source>
        <translation>Show previous answer</translation>
    </message>
    <message>
        <source>발음 다시 들려주기</source>
        <translation>Repeat pronunciation</translation>
    </message>
    <message>
        <source>정답확인</source>
        <translation>Previous Answer</translation>
    </message>
</context>
<context>
    <name>QuestionRun</name>
    <message>
        <source>지정객관식 테스트가 완료되었습니다.</source>
        <translation>The custom multiple-choice test is complete.</translation>
    </message>
</context>
<context>
    <name>SubjectRun</name>
    <message>
        <source>주관식 테스트가 완료되었습니다.</source>
        <translation>The typed-answer test is complete.</translation>
    </message>
</context>
<context>
    <name>SynonymRun</name>
    <message>
        <source>동의어 테스트가 완료되었습니다.</source>
        <translation>The synonym test is complete.</translation>
    </message>
    <message>
        <source>정답 : %1개   틀린답 : %2개   전체정답률 : %3%   전체정답 : %4개   전체오답 : %5개   남은시간 : %6초</source>
        <extracomment>The status line of the synonym test: questions right and wrong, the rate over all synonyms in per cent, the synonyms found and missed, the seconds left.</extracomment>
        <translation>Right:&#xa0;%1   Wrong:&#xa0;%2   Overall&#xa0;rate:&#xa0;%3%   Found:&#xa0;%4   Missed:&#xa0;%5   Time&#xa0;left:&#xa0;%6&#xa0;s</translation>
    </message>
</context>
<context>
    <name>TestRun</name>
    <message>
        <source>이전 문제 : %1</source>
        <translation>Previous question: %1</translation>
    </message>
    <message>
        <source>정답(맞았음) : %1</source>
        <translation>Right! Answer: %1</translation>
    </message>
    <message>
        <source>정답(틀렸음) : %1</source>
        <translation>Wrong. Answer: %1</translation>
    </message>
    <message>
        <source>정답 : %1개   틀린답 : %2개   정답률 : %3%   남은시간 : %4초   </source>
        <extracomment>The status line of a test: right and wrong answers, the rate in per cent, the seconds left.</extracomment>
        <translation>Right:&#xa0;%1   Wrong:&#xa0;%2   Rate:&#xa0;%3%   Time&#xa0;left:&#xa0;%4&#xa0;s   </translation>
    </message>
</context>
<context>
    <name>TestRunBase</name>
    <message>
        <source>허용시간을 초과하였습니다.</source>
        <translation>Time is up.</translation>
    </message>
</context>
<context>
    <name>choices</name>
    <message>
        <source>보기 없음</source>
        <translation>(no choice)</translation>
    </message>
</context>
<context>
    <name>test_subject</name>
    <message>
        <source>목록</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>오르반 탄드릴 주관식 테스트</source>
        <translation>Orban Tandril Typed-Answer Test</translation>
    </message>
    <message>
        <source>발음 다시 들려주기</source>
        <translation>Repeat pronunciation</translation>
    </message>
    <message>
        <source>건너뛰기 </source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>가로배열</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>세로배열</source>
        <translation>Single column</translation>
    </message>
</context>
<context>
    <name>test_syn</name>
    <message>
        <source>오르반 탄드릴 동의어 테스트</source>
        <translation>Orban Tandril Synonym Test</translation>
    </message>
    <message>
        <source>다음 동의어</source>
        <translation>Next word</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>Clip</translation>
    </message>
</context>
</TS>
