<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
  <context>
    <name>ChartView</name>
    <message>
      <source>푼 문제 수</source>
      <translation>Questions answered</translation>
    </message>
    <message>
      <source>정답률(%)</source>
      <translation>Accuracy (%)</translation>
    </message>
    <message>
      <source>복습할 단어 수</source>
      <translation>Words to review</translation>
    </message>
  </context>
  <context>
    <name>HistoryStore</name>
    <message>
      <source>폴더를 만들 수 없습니다</source>
      <translation>the folder cannot be created</translation>
    </message>
    <message>
      <source>손상된 파일을 옆으로 옮기지 못했습니다</source>
      <translation>the damaged file could not be moved aside</translation>
    </message>
    <message>
      <source>파일이 열려 있지 않습니다</source>
      <translation>the file is not open</translation>
    </message>
    <message>
      <source>다른 프로그램이 학습 기록 파일을 쓰고 있습니다</source>
      <translation>another program is writing the history file</translation>
    </message>
    <message>
      <source>읽기 전용 위치입니다</source>
      <translation>the location is read-only</translation>
    </message>
    <message>
      <source>저장 공간이 부족합니다</source>
      <translation>not enough disk space</translation>
    </message>
    <message>
      <source>파일이 손상되었습니다</source>
      <translation>the file is damaged</translation>
    </message>
    <message>
      <source>더 새로운 판의 탄드릴이 만든 파일입니다</source>
      <translation>the file was made by a newer version of Tandril</translation>
    </message>
    <message>
      <source>학습 기록을 저장할 수 없습니다.
%1
(%2)

이번에는 학습 기록 없이 계속 공부합니다.</source>
      <translation>Cannot save the learning history.
%1
(%2)

You can go on studying; this session is not recorded.</translation>
    </message>
  </context>
  <context>
    <name>StatisticsView</name>
    <message>
      <source>%1월 %2일</source>
      <translation>%1/%2</translation>
    </message>
    <message>
      <source>아직 학습 기록이 없습니다.</source>
      <translation>No learning history yet.</translation>
    </message>
    <message>
      <source>지금까지 %1문제를 풀었고 정답률은 %2%입니다. 기록이 있는 단어는 %3개입니다.</source>
      <translation>Questions answered so far: %1, %2% of them right. Words with a record: %3.</translation>
    </message>
  </context>
  <context>
    <name>frmstats</name>
    <message>
      <source>학습 통계</source>
      <translation>Learning Statistics</translation>
    </message>
    <message>
      <source>(그래프를 그리는 모듈을 찾지 못했습니다)</source>
      <translation>(the chart module was not found)</translation>
    </message>
    <message>
      <source>학습 기록을 읽는 중입니다...</source>
      <translation>Reading the learning history...</translation>
    </message>
    <message>
      <source>최근 90일 동안 푼 문제와 정답률</source>
      <translation>Questions answered and accuracy, last 90 days</translation>
    </message>
    <message>
      <source>앞으로 30일 동안 복습할 단어</source>
      <translation>Words due for review, next 30 days</translation>
    </message>
    <message>
      <source>단어</source>
      <translation>Word</translation>
    </message>
    <message>
      <source>뜻</source>
      <translation>Meaning</translation>
    </message>
    <message>
      <source>틀린 횟수</source>
      <translation>Mistakes</translation>
    </message>
    <message>
      <source>기억할 확률</source>
      <translation>Recall chance</translation>
    </message>
    <message>
      <source>이 단어들로 주관식 테스트</source>
      <translation>Written Test with These Words</translation>
    </message>
    <message>
      <source>가장 어려운 단어 20개</source>
      <translation>The 20 hardest words</translation>
    </message>
    <message>
      <source>단어장</source>
      <translation>Word book</translation>
    </message>
    <message>
      <source>푼 문제</source>
      <translation>Answered</translation>
    </message>
    <message>
      <source>정답률</source>
      <translation>Accuracy</translation>
    </message>
    <message>
      <source>카드 본 횟수</source>
      <translation>Cards seen</translation>
    </message>
    <message>
      <source>단어장별 합계</source>
      <translation>Totals by word book</translation>
    </message>
    <message>
      <source>내보내기</source>
      <translation>Export</translation>
    </message>
    <message>
      <source>모든 학습 기록을 CSV 파일로 저장합니다</source>
      <translation>Saves the whole learning history as a CSV file</translation>
    </message>
    <message>
      <source>닫기</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>오늘</source>
      <translation>Today</translation>
    </message>
    <message>
      <source>학습 기록 내보내기</source>
      <translation>Export Learning History</translation>
    </message>
    <message>
      <source>CSV 파일 (*.csv)|*.csv</source>
      <translation>CSV files (*.csv)|*.csv</translation>
    </message>
    <message>
      <source>학습 기록을 내보냈습니다.
%1</source>
      <translation>The learning history has been exported.
%1</translation>
    </message>
    <message>
      <source>완료</source>
      <translation>Done</translation>
    </message>
    <message>
      <source>내보내기에 실패하였습니다.
%1
(%2)</source>
      <translation>The export failed.
%1
(%2)</translation>
    </message>
    <message>
      <source>오류</source>
      <translation>Error</translation>
    </message>
  </context>
  <context>
    <name>history::HistoryWorker</name>
    <message>
      <source>학습 기록 파일을 열 수 없습니다</source>
      <translation>the history file cannot be opened</translation>
    </message>
    <message>
      <source>학습 기록 파일이 손상되어 다음 이름으로 옮겨 두고 새 기록을 시작합니다.
%1</source>
      <translation>The history file is damaged. It has been moved aside under the name below, and a new history begins.
%1</translation>
    </message>
  </context>
</TS>
