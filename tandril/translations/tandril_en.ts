<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
<context>
    <name>CardRun</name>
    <message>
        <source>슬라이드 시작</source>
        <translation>Start slide show</translation>
    </message>
    <message>
        <source>슬라이드 중지</source>
        <translation>Stop slide show</translation>
    </message>
    <message>
        <source>슬라이드가 끝났습니다</source>
        <translation>The slide show has ended</translation>
    </message>
</context>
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
    <name>ClipNote</name>
    <message>
        <source>읽지 못한 클립 노트 파일은 그대로 둡니다</source>
        <translation>a clip note file that could not be read is left as it is</translation>
    </message>
</context>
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
    <name>HistoryStore</name>
    <message>
        <source>Qt의 SQLite 드라이버가 없습니다</source>
        <translation>Qt&apos;s SQLite driver is missing</translation>
    </message>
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
        <translation>Orvane Tandril Custom Multiple-Choice Test</translation>
    </message>
    <message>
        <source>오르반 탄드릴 객관식 테스트</source>
        <translation>Orvane Tandril Multiple-Choice Test</translation>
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
    <name>ShellLogic</name>
    <message>
        <source>사용자설정 폴더에 쓸 수 없어 실행 잠금을 만들지 못했습니다.
%1
(%2)
설정과 기록이 저장되지 않을 수 있습니다.</source>
        <translation>The run lock could not be made: the user settings folder cannot be written to.
%1
(%2)
Settings and history may not be saved.</translation>
    </message>
    <message>
        <source>지정된 단어장 폴더가 없습니다. 
%1
로 단어장 폴더를 이동(생성)합니다.</source>
        <translation>The chosen word-book folder does not exist.
This folder is used (and made) instead:
%1</translation>
    </message>
    <message>
        <source>공지글을 열어오는 중입니다...</source>
        <translation>Loading the notice...</translation>
    </message>
    <message>
        <source>오르반 탄드릴 시작</source>
        <translation>Orvane Tandril Start</translation>
    </message>
    <message>
        <source>오르반 탄드릴 테스트 준비</source>
        <translation>Orvane Tandril Test Setup</translation>
    </message>
    <message>
        <source>오르반 탄드릴 단어장</source>
        <translation>Orvane Tandril Word Book</translation>
    </message>
    <message>
        <source>브리샤 네트워크에서 단어장 열기</source>
        <translation>Open from the Brisha Network</translation>
    </message>
    <message>
        <source>오르반 탄드릴5</source>
        <translation>Orvane Tandril 5</translation>
    </message>
    <message>
        <source>브리샤 네트워크</source>
        <translation>Brisha Network</translation>
    </message>
    <message>
        <source>보기 갯수를 반드시 지정하여야 합니다.</source>
        <translation>You must set the number of choices.</translation>
    </message>
    <message>
        <source>단어장 파일을 하나 이상 열어주세요!</source>
        <translation>Please open at least one word book file!</translation>
    </message>
    <message>
        <source>객관식 테스트는 항목이 최소 2개 이상이어야 합니다!</source>
        <translation>A multiple-choice test needs at least 2 entries!</translation>
    </message>
    <message>
        <source>단어장 파일을 열고 시작하세요!</source>
        <translation>Open a word book file first!</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>오늘 복습할 단어 %1개, 아직 공부하지 않은 단어 %2개</source>
        <translation>%1 words due for review today, %2 words not studied yet</translation>
    </message>
    <message>
        <source>오늘 복습할 단어가 없습니다.</source>
        <translation>No words are due for review today.</translation>
    </message>
    <message>
        <source>추가기능이 설치되어 있지 않습니다!</source>
        <translation>This add-on is not installed!</translation>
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
    <name>TandrilStart</name>
    <message>
        <source>이미 실행중입니다.</source>
        <translation>The program is already running.</translation>
    </message>
    <message>
        <source>상세 설정파일이 손상되어 프로그램을 실행할 수 없습니다. 초기상태로 복구하시겠습니까?</source>
        <translation>The detail settings file is damaged, so the program cannot start. Restore it to its initial state?</translation>
    </message>
    <message>
        <source>복구되었습니다. 다시 실행해 주세요.</source>
        <translation>The file has been restored. Please start the program again.</translation>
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
    <name>Workspace</name>
    <message>
        <source>연결중...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>열기에 실패하였습니다.</source>
        <translation>The word book could not be opened.</translation>
    </message>
    <message>
        <source>올바른 단어장 주소가 아닙니다.</source>
        <translation>This is not a valid word-book address.</translation>
    </message>
    <message numerus="yes">
        <source>총 %n개의 항목</source>
        <translation>
            <numerusform>Total: %n entry</numerusform>
            <numerusform>Total: %n entries</numerusform>
        </translation>
    </message>
    <message>
        <source>10000개 이상의 항목을 한번에 열 수 없습니다.</source>
        <translation>Cannot open 10,000 or more entries at once.</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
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
    <name>commandline</name>
    <message>
        <source>오르반 탄드릴: 단어장을 열어 시험, 플래시 카드, 노트로 공부합니다.</source>
        <translation>Orvane Tandril: opens word books to study them with tests, flash cards and notes.</translation>
    </message>
    <message>
        <source>단어장</source>
        <translation>word-book</translation>
    </message>
    <message>
        <source>열 단어장의 경로나 주소. 공백이 든 경로도 따옴표 없이 쓸 수 있습니다.</source>
        <translation>The path or address of the word book to open. A path with spaces needs no quotes.</translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <source>탄드릴 정보</source>
        <translation>About Tandril</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>한국어로 공부하는 사람을 위한 단어장 학습 프로그램입니다.
주관식·객관식·동의어·지정객관식 테스트, 암기카드, 단어장 보기와
클립 보드, 노트 관리자, 스마트컨버터, 병합/분할 마법사를 함께 드립니다.

만든 이: 오르반 탄드릴 개발팀
Qt 6 (LGPL 3) 위에서 만들었고, 화면 글꼴로 Noto Sans CJK
(SIL Open Font License 1.1)를 씁니다.</source>
        <translation>A word-book study program for learners who study in Korean.
It comes with typed-answer, multiple-choice, synonym and custom
multiple-choice tests, flash cards, the word book viewer and the clip board,
the word book manager, the smart converter and the merge/divide wizard.

Made by the Orvane Tandril team.
Built on Qt 6 (LGPL 3); the screen font is Noto Sans CJK
(SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmcard</name>
    <message>
        <source>오르반 탄드릴 암기카드</source>
        <translation>Orvane Tandril Flash Cards</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>초 간격</source>
        <translation>sec. interval</translation>
    </message>
    <message>
        <source>반복</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>frmclip</name>
    <message>
        <source>오르반 탄드릴 클립보드</source>
        <translation>Orvane Tandril Clip Board</translation>
    </message>
    <message>
        <source>단어장 파일이 없습니다!</source>
        <translation>There is no word-book file!</translation>
    </message>
    <message>
        <source>저장되었습니다.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>클립 노트 파일은 그대로 둡니다. 이번에 클립하는 단어는 이 목록에만 남으니, 보관하려면 &quot;단어장으로 저장&quot;을 눌러 주세요.</source>
        <translation>The clip note file is left as it is. Words you clip now stay in this list only; to keep them, click &quot;Save as word book&quot;.</translation>
    </message>
    <message>
        <source>목록은 그대로 남아 있으니, &quot;단어장으로 저장&quot;으로 다른 곳에 저장하거나 공간을 확보한 뒤 창을 다시 닫아 주세요.

지금 클립 보드를 다시 열까요?</source>
        <translation>The list is still there: save it elsewhere with &quot;Save as word book&quot;, or free some space and close the window again.

Reopen the clip board now?</translation>
    </message>
    <message>
        <source>클립한 단어는 %1 파일에 저장됩니다. 이 창을 닫은 뒤에는 이 파일을 직접 고칠 수도 있습니다.</source>
        <translation>Clipped words are saved in the file %1. Once this window is closed, you can also edit that file directly.</translation>
    </message>
    <message>
        <source>선택 단어 삭제</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>단어장으로 저장</source>
        <translation>Save as word book</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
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
        <source>단어장</source>
        <translation>Word book</translation>
    </message>
    <message>
        <source>텍스트 단어장으로 저장</source>
        <translation>Save as text word book</translation>
    </message>
    <message>
        <source>오르반 탄드릴 단어장 파일(*.ots;*.txt)|*.ots;*.txt</source>
        <translation>Orvane Tandril word-book files (*.ots;*.txt)|*.ots;*.txt</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>단어장 내보내기</source>
        <translation>Export word book</translation>
    </message>
</context>
<context>
    <name>frmnote</name>
    <message>
        <source>오르반 탄드릴 단어장</source>
        <translation>Orvane Tandril Word Book</translation>
    </message>
    <message>
        <source>거꾸로</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>내림차순</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>오름차순</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>전체 원래순서</source>
        <translation>Original order</translation>
    </message>
    <message>
        <source>정답만</source>
        <translation>Right only</translation>
    </message>
    <message>
        <source>오답만</source>
        <translation>Wrong only</translation>
    </message>
    <message>
        <source>찾기</source>
        <comment>label before the find field</comment>
        <translation>Find:</translation>
    </message>
    <message>
        <source>찾기</source>
        <comment>button</comment>
        <translation>Find</translation>
    </message>
    <message>
        <source>노트로 돌아가기</source>
        <translation>Back to list</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>사전 변경</source>
        <translation>Change dictionary</translation>
    </message>
    <message>
        <source>인쇄</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>이전페이지</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>다음페이지</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>보이는 목록을 단어 목록이나 시험지로 인쇄합니다.</source>
        <translation>Prints the list as shown, as a word list or a test sheet.</translation>
    </message>
    <message>
        <source>선택 항목 인터넷사전 검색(&amp;D)</source>
        <translation>Look up in the web &amp;dictionary</translation>
    </message>
    <message>
        <source>선택 항목 클립보드에 저장(&amp;C)</source>
        <translation>Add to the &amp;clip board</translation>
    </message>
    <message>
        <source>새로운 사전의 쿼리 주소를 입력해 주세요.</source>
        <translation>Enter the query address of the new dictionary.</translation>
    </message>
    <message>
        <source>변경되었습니다.</source>
        <translation>Changed.</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>오류가 발생하였습니다.</source>
        <translation>An error occurred.</translation>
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
        <translation>Typed-Answer Test with These Words</translation>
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
<context>
    <name>httpclient</name>
    <message>
        <source>단어장을 찾을 수 없습니다</source>
        <translation>Word book not found</translation>
    </message>
    <message>
        <source>단어장을 열 권한이 없습니다</source>
        <translation>No permission to open the word book</translation>
    </message>
    <message>
        <source>서버가 단어장을 주지 않습니다</source>
        <translation>The server does not provide the word book</translation>
    </message>
    <message>
        <source>단어장이 너무 큽니다</source>
        <translation>The word book is too large</translation>
    </message>
    <message>
        <source>단어장이 비어 있습니다</source>
        <translation>The word book is empty</translation>
    </message>
    <message>
        <source>제시간에 응답이 없습니다</source>
        <translation>No answer in time</translation>
    </message>
    <message>
        <source>인증서를 신뢰할 수 없습니다</source>
        <translation>The certificate cannot be trusted</translation>
    </message>
    <message>
        <source>안전한 연결을 맺을 수 없습니다</source>
        <translation>No secure connection could be made</translation>
    </message>
    <message>
        <source>웹 주소가 아닙니다</source>
        <translation>Not a web address</translation>
    </message>
    <message>
        <source>서버에 연결할 수 없습니다</source>
        <translation>Cannot connect to the server</translation>
    </message>
    <message>
        <source>서버를 찾을 수 없습니다</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <source>안전하지 않은 주소로 넘겨집니다</source>
        <translation>Redirected to an unsafe address</translation>
    </message>
    <message>
        <source>주소가 너무 여러 번 넘겨집니다</source>
        <translation>Too many redirects</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다</source>
        <translation>The connection was lost</translation>
    </message>
</context>
<context>
    <name>internet</name>
    <message>
        <source>[브리샤 네트워크] </source>
        <translation>[Brisha Network] </translation>
    </message>
    <message>
        <source>브리샤 네트워크</source>
        <translation>Brisha Network</translation>
    </message>
    <message>
        <source>%1에서 단어장 열기</source>
        <translation>Open word books from %1</translation>
    </message>
    <message>
        <source>브리샤 네트워크 인터넷 단어장</source>
        <translation>Brisha Network online word books</translation>
    </message>
    <message>
        <source>오르반 탄드릴5 가 아닌 다른 방법을 통한 단어장의 이용은 허용되지 않습니다.</source>
        <translation>These word books may be used with Orvane Tandril 5 only.</translation>
    </message>
    <message>
        <source>공지글을 열어오는 중입니다...</source>
        <translation>Loading the notice...</translation>
    </message>
    <message>
        <source>열 단어장을 목록에서 선택하세요.</source>
        <translation>Select a word book to open from the list.</translation>
    </message>
    <message>
        <source>올바른 단어장 주소가 아닙니다.</source>
        <translation>This is not a valid word-book address.</translation>
    </message>
    <message>
        <source>브리샤 네트워크의 주소를 아직 받지 못했습니다.</source>
        <translation>The address of the Brisha Network has not arrived yet.</translation>
    </message>
    <message>
        <source>브리샤 네트워크의 주소를 받지 못했습니다.</source>
        <translation>The address of the Brisha Network could not be received.</translation>
    </message>
    <message>
        <source>브리샤 네트워크의 주소가 설정되어 있지 않습니다.</source>
        <translation>No address is set for the Brisha Network.</translation>
    </message>
</context>
<context>
    <name>net::NetworkListPanel</name>
    <message>
        <source>선택 단어장 열기</source>
        <translation>Open selected book</translation>
    </message>
</context>
<context>
    <name>net::WebPanel</name>
    <message>
        <source>뒤로</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Reload</translation>
    </message>
</context>
<context>
    <name>shell::FlistModel</name>
    <message>
        <source>복습</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>단어장</source>
        <translation>Word book</translation>
    </message>
    <message>
        <source>항목 수</source>
        <translation>Entries</translation>
    </message>
</context>
<context>
    <name>shell::FrontPanel</name>
    <message>
        <source>단어장을 열고, 시험 보고, 외우세요.</source>
        <translation>Open word books, test yourself, remember.</translation>
    </message>
    <message>
        <source>왼쪽 메뉴에서 시작하세요.</source>
        <translation>Start from the menu on the left.</translation>
    </message>
</context>
<context>
    <name>shell::MainFrame</name>
    <message>
        <source>최소화</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>테스트 준비</source>
        <translation>Test setup</translation>
    </message>
    <message>
        <source>단어장</source>
        <translation>Word book</translation>
    </message>
    <message>
        <source>브리샤 네트워크</source>
        <translation>Brisha Network</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Reload</translation>
    </message>
</context>
<context>
    <name>shell::MenuPicture</name>
    <message>
        <source>탄드릴 5</source>
        <translation>Tandril 5</translation>
    </message>
    <message>
        <source>오르반 단어 학습</source>
        <translation>Orvane word study</translation>
    </message>
</context>
<context>
    <name>shell::SetupPanel</name>
    <message>
        <source>오르반 탄드릴 단어장 파일(*.ots;*.txt)</source>
        <translation>Orvane Tandril word book files (*.ots;*.txt)</translation>
    </message>
    <message>
        <source>모든 파일(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>단어장 정보</source>
        <translation>Word book information</translation>
    </message>
    <message>
        <source>이곳에 파일을 드래그&amp;드롭하여 여러개를 동시에 열 수 있습니다.</source>
        <translation>Drag and drop files here to open several at once.</translation>
    </message>
    <message>
        <source>파일열기</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>선택제거</source>
        <translation>Remove checked</translation>
    </message>
    <message>
        <source>인터넷에서 열기</source>
        <translation>Open from web</translation>
    </message>
    <message>
        <source>브리샤 네트워크</source>
        <translation>Brisha Network</translation>
    </message>
    <message>
        <source>테스트 공통 설정</source>
        <translation>Options for every test</translation>
    </message>
    <message>
        <source>단어-뜻 거꾸로</source>
        <translation>Reverse word/meaning</translation>
    </message>
    <message>
        <source>타이머 사용</source>
        <translation>Time limit</translation>
    </message>
    <message>
        <source>단어 무작위 배열</source>
        <translation>Shuffle words</translation>
    </message>
    <message>
        <source>멀티미디어 확장</source>
        <translation>Use multimedia</translation>
    </message>
    <message>
        <source>발음 들려주기</source>
        <translation>Play pronunciation</translation>
    </message>
    <message>
        <source>공백 무시</source>
        <translation>Ignore spaces</translation>
    </message>
    <message>
        <source>분</source>
        <translation>min</translation>
    </message>
    <message>
        <source>복습할 단어만</source>
        <translation>Due words only</translation>
    </message>
    <message>
        <source>학습 기록에 따라 오늘 복습할 단어와 하루 몫의 새 단어만 공부합니다.</source>
        <translation>Studies only the words the learning history has due today and a day&apos;s share of new words.</translation>
    </message>
    <message>
        <source>주 글꼴 :</source>
        <translation>Main font:</translation>
    </message>
    <message>
        <source>주 글자크기 :</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>주관식테스트 설정</source>
        <translation>Typed-answer test</translation>
    </message>
    <message>
        <source>단어목록 보여주기</source>
        <translation>Show the word list</translation>
    </message>
    <message>
        <source>단어목록 내림차순 배열</source>
        <translation>Sort the list descending</translation>
    </message>
    <message>
        <source>객관식(지정객관식)테스트 설정</source>
        <translation>Multiple-choice (custom) test</translation>
    </message>
    <message>
        <source>이전 답 보여주기</source>
        <translation>Show the previous answer</translation>
    </message>
    <message>
        <source>보기 갯수 :</source>
        <translation>Offer</translation>
    </message>
    <message>
        <source>개</source>
        <translation>choices</translation>
    </message>
    <message>
        <source>학습 시작</source>
        <translation>Start studying</translation>
    </message>
    <message>
        <source>주관식테스트</source>
        <translation>Typed answer</translation>
    </message>
    <message>
        <source>객관식테스트</source>
        <translation>Multiple choice</translation>
    </message>
    <message>
        <source>동의어테스트</source>
        <translation>Synonym test</translation>
    </message>
    <message>
        <source>지정객관식</source>
        <translation>Custom choice</translation>
    </message>
    <message>
        <source>암기카드</source>
        <translation>Flash cards</translation>
    </message>
    <message>
        <source>기본설정 복구</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>상세설정(고급사용자용)</source>
        <translation>Detail settings (advanced)</translation>
    </message>
    <message>
        <source>단어장 열기</source>
        <translation>Open word book</translation>
    </message>
    <message>
        <source>단어장 주소를 입력하세요. (http://???.com/xx.txt)</source>
        <translation>Enter the address of the word book. (http://???.com/xx.txt)</translation>
    </message>
    <message>
        <source>설정을 수정, 저장한 뒤 오르반 탄드릴를 재시작 해 주어야 적용이 됩니다.</source>
        <translation>Edit and save the settings, then restart Orvane Tandril for them to take effect.</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 쓸 수 있는 음성 엔진을 찾지 못해 발음을 들려줄 수 없습니다.
speech-dispatcher나 flite를 설치하면 들을 수 있습니다.</source>
        <translation>No speech engine was found on this computer, so the pronunciation cannot be played.
Install speech-dispatcher or flite to hear it.</translation>
    </message>
</context>
<context>
    <name>shell::StartPanel</name>
    <message>
        <source>노트 폴더</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>노트 기록</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>단어장 폴더 :</source>
        <translation>Word-book folder:</translation>
    </message>
    <message>
        <source>변경</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>단어장 도구</source>
        <translation>Word-book tools</translation>
    </message>
    <message>
        <source>노트 관리자 (작성-수정 마법사)</source>
        <translation>Word book manager (wizard)</translation>
    </message>
    <message>
        <source>단어장 병합/분할 마법사</source>
        <translation>Merge/divide wizard</translation>
    </message>
    <message>
        <source>스마트컨버터</source>
        <translation>Smart Converter</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>최근에 연 단어장 목록 제거</source>
        <translation>Clear recent word books</translation>
    </message>
    <message>
        <source>탄드릴 정보</source>
        <translation>About Tandril</translation>
    </message>
    <message>
        <source>업데이트 확인</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>홈페이지</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>단어장을 두 번 누르면 테스트 준비 목록에 추가됩니다.</source>
        <translation>Double-click a word book to add it to the test setup list.</translation>
    </message>
    <message>
        <source>단어장</source>
        <translation>Word book</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>기록을 모두 삭제하시겠습니까?</source>
        <translation>Clear the whole list of recent word books?</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Dir</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>shell::WordBookPanel</name>
    <message>
        <source>단어장 열기</source>
        <translation>View word book</translation>
    </message>
    <message>
        <source>클립 보드</source>
        <translation>Clip board</translation>
    </message>
    <message>
        <source>학습 통계</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>shell::WordListModel</name>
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
    <name>shell::kit</name>
    <message>
        <source>오르반 탄드릴5</source>
        <translation>Orvane Tandril 5</translation>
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
        <translation>Orvane Tandril Typed-Answer Test</translation>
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
        <translation>Orvane Tandril Synonym Test</translation>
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
