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
    <name>ClipNote</name>
    <message>
        <source>읽지 못한 클립 노트 파일은 그대로 둡니다</source>
        <translation>a clip note file that could not be read is left as it is</translation>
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
    <message>
        <source>오류</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>frmcard</name>
    <message>
        <source>오르반 탄드릴 암기카드</source>
        <translation>Orban Tandril Flash Cards</translation>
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
        <translation>Orban Tandril Clip Board</translation>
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
        <source>주의</source>
        <translation>Warning</translation>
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
        <translation>Orban Tandril word-book files (*.ots;*.txt)|*.ots;*.txt</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>단어장 내보내기</source>
        <translation>Export word book</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>frmnote</name>
    <message>
        <source>오르반 탄드릴 단어장</source>
        <translation>Orban Tandril Word Book</translation>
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
    <message>
        <source>오류</source>
        <translation>Error</translation>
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
        <source>단어장 주소를 입력하세요. (http://???.com/xx.txt)</source>
        <translation>Enter the address of the word book. (http://???.com/xx.txt)</translation>
    </message>
    <message>
        <source>인터넷에서 열기</source>
        <translation>Open from the internet</translation>
    </message>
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
        <translation>These word books may be used with Orban Tandril 5 only.</translation>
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
    <message>
        <source>오류</source>
        <translation>Error</translation>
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
</TS>
