<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ko_KR">
<context>
    <name>commandline</name>
    <message>
        <source>오르반 탄드릴 단어장 관리자: 단어장 폴더를 둘러보고, 마법사로 단어장을 만들고 고칩니다.</source>
        <translation>Orvane Tandril Word Book Manager: browses the word-book folder and creates and edits word books with a wizard.</translation>
    </message>
</context>
<context>
    <name>frmmain</name>
    <message>
        <source>오르반 탄드릴 단어장 관리자</source>
        <translation>Orvane Tandril Word Book Manager</translation>
    </message>
    <message>
        <source>단어장 작업 폴더 :</source>
        <translation>Word-book folder:</translation>
    </message>
    <message>
        <source>기본폴더 변경</source>
        <translation>Change default folder</translation>
    </message>
    <message>
        <source>현재 작업 폴더 :</source>
        <translation>Current folder:</translation>
    </message>
    <message>
        <source>현재 폴더를 기본 폴더로</source>
        <translation>Make current folder default</translation>
    </message>
    <message>
        <source>새 단어장 작성</source>
        <translation>New word book</translation>
    </message>
    <message>
        <source>새 멀티미디어 단어장 작성</source>
        <translation>New multimedia word book</translation>
    </message>
    <message>
        <source>새 동의어 단어장 작성</source>
        <translation>New synonym word book</translation>
    </message>
    <message>
        <source>새 지정객관식 단어장 작성</source>
        <translation>New multiple-choice word book</translation>
    </message>
    <message>
        <source>새 폴더</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Dir</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>단어장</source>
        <translation>Word books</translation>
    </message>
    <message>
        <source>새 폴더 이름을 입력해 주세요.</source>
        <translation>Enter a name for the new folder.</translation>
    </message>
</context>
<context>
    <name>frmstart</name>
    <message>
        <source>오르반 탄드릴 단어장 관리자</source>
        <translation>Orvane Tandril Word Book Manager</translation>
    </message>
    <message>
        <source>단어장을 만들고, 고치고, 정리합니다.</source>
        <translation>Create, edit and organize your word books.</translation>
    </message>
    <message>
        <source> 왼쪽의 &apos;새 폴더&apos;메뉴를 통해 오른쪽 현재 폴더에 새로운 폴더를 추가 할 수 있습니다.</source>
        <translation>&apos;New folder&apos; on the left adds a folder to the current folder shown on the right.</translation>
    </message>
    <message>
        <source> 왼쪽의 &apos;새 노트 작성&apos; 메뉴를 통해 일반적인 브리샤PLUS 단어암기장, 용어암기장, 주관식 테스트 문항을 만들 수 있습니다.</source>
        <translation>&apos;New word book&apos; on the left makes ordinary BrishaPLUS word lists, term lists and typed-answer test questions.</translation>
    </message>
    <message>
        <source> 왼쪽의 &apos;새 멀티미디어 노트 작성&apos; 메뉴를 통해 동영상, 소리, 이미지, 웹페이지와 연동되는 단어장, 암기장, 테스트 문항을 만들 수 있습니다.</source>
        <translation>&apos;New multimedia word book&apos; on the left makes word books, study lists and test questions linked to videos, sounds, images and web pages.</translation>
    </message>
    <message>
        <source> 왼쪽의 &apos;새 동의어 노트 작성&apos; 메뉴를 통해 토플 등의 동의어, 반의어, 유의어 단어장을 만들 수 있습니다.</source>
        <translation>&apos;New synonym word book&apos; on the left makes synonym, antonym and near-synonym word books, for TOEFL and the like.</translation>
    </message>
    <message>
        <source> 오른쪽 탐색기에서 파일을 더블클릭하면 기존의 노트를 열고 편집 할 수 있습니다.</source>
        <translation>Double-click a file in the browser on the right to open and edit an existing word book.</translation>
    </message>
    <message>
        <source>단어장 관리자 시작</source>
        <translation>Word Book Manager – Start</translation>
    </message>
</context>
<context>
    <name>frmzerel</name>
    <message>
        <source>새 단어장</source>
        <translation>New word book</translation>
    </message>
    <message>
        <source>작성자 :</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>날짜 :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>코멘트 :</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>멀티미디어 전용 단어장</source>
        <translation>Multimedia-only word book</translation>
    </message>
    <message>
        <source>원본 보기</source>
        <translation>View source</translation>
    </message>
    <message>
        <source>선택 수정</source>
        <translation>Edit selected</translation>
    </message>
    <message>
        <source>탄드릴</source>
        <translation>Open in Tandril</translation>
    </message>
    <message>
        <source>모두 제거</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>선택 제거(&amp;D)</source>
        <translation>&amp;Delete selected</translation>
    </message>
    <message>
        <source>선택 멀티미디어 첨부(&amp;M)</source>
        <translation>Attach &amp;multimedia</translation>
    </message>
    <message>
        <source>인쇄</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>단어들을 단어 목록이나 시험지로 인쇄합니다.</source>
        <translation>Prints the words as a word list or a test sheet.</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>단어들을 CSV, KVTML 또는 Anki가 가져오는 텍스트로 저장합니다.</source>
        <translation>Saves the words as CSV, KVTML or text that Anki imports.</translation>
    </message>
    <message>
        <source>멀티미디어 열기</source>
        <translation>Open multimedia</translation>
    </message>
    <message>
        <source>모든 지원 가능한 멀티미디어 파일(*.*)|*.*</source>
        <translation>All supported multimedia files (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>zerel::ManagerLogic</name>
    <message>
        <source>지정된 단어장 폴더가 없습니다. </source>
        <translation>The chosen word-book folder does not exist. </translation>
    </message>
    <message>
        <source>으로 단어장 폴더를 이동합니다.</source>
        <translation>is now used as the word-book folder.</translation>
    </message>
    <message>
        <source>오르반 탄드릴 노트관리의 기본폴더를 변경합니다. 오르반 탄드릴와 연동됩니다.</source>
        <translation>Changes the default folder of Orvane Tandril&apos;s word books. Orvane Tandril uses the same folder.</translation>
    </message>
    <message>
        <source>새 폴더를 작성합니다.</source>
        <translation>Creating a new folder.</translation>
    </message>
    <message>
        <source>새 폴더 작성에 실패하였습니다.</source>
        <translation>The new folder could not be created.</translation>
    </message>
    <message>
        <source>새 폴더 &apos;%1&apos;가 생성되었습니다.</source>
        <translation>The new folder &apos;%1&apos; was created.</translation>
    </message>
</context>
<context>
    <name>zerel::RowsModel</name>
    <message>
        <source>단어(문제)</source>
        <translation>Word (question)</translation>
    </message>
    <message>
        <source>뜻(정답)</source>
        <translation>Meaning (answer)</translation>
    </message>
    <message>
        <source>멀티미디어</source>
        <translation>Multimedia</translation>
    </message>
</context>
<context>
    <name>zerel::WizardLogic</name>
    <message>
        <source>오르반 탄드릴 단어장(*.ots)|*.ots|텍스트 파일(*.txt)|*.txt|모든 파일 형식(*.*)|*.*</source>
        <translation>Orvane Tandril word books (*.ots)|*.ots|Text files (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>단어(문제) :</source>
        <translation>Word (question):</translation>
    </message>
    <message>
        <source>뜻(정답) :</source>
        <translation>Meaning (answer):</translation>
    </message>
    <message>
        <source>단어(문제)</source>
        <translation>Word (question)</translation>
    </message>
    <message>
        <source>뜻(정답)</source>
        <translation>Meaning (answer)</translation>
    </message>
    <message>
        <source>멀티미디어</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>단어장 %1</source>
        <translation>Word book %1</translation>
    </message>
    <message>
        <source>멀티미디어 단어장 %1</source>
        <translation>Multimedia word book %1</translation>
    </message>
    <message>
        <source>단어장에 멀티미디어 삽입은 단어장 폴더로의 복사와 단어(문제) 이름과 동일한 이름으로 수정해 주는 기능입니다.</source>
        <translation>Attaching multimedia copies the file into the word book&apos;s folder and names it after the word (question).</translation>
    </message>
    <message>
        <source>※ 기본적으로 단어(문제)이름과 동일한 멀티미디어 파일은 오르반 탄드릴에서 자동으로 인식합니다.</source>
        <translation>※ Orvane Tandril finds a multimedia file named like the word (question) by itself.</translation>
    </message>
    <message>
        <source>동의어 단어장 %1</source>
        <translation>Synonym word book %1</translation>
    </message>
    <message>
        <source>단어 뜻 :</source>
        <translation>Meaning:</translation>
    </message>
    <message>
        <source>동의어 :</source>
        <translation>Synonyms:</translation>
    </message>
    <message>
        <source>단어 뜻</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>동의어</source>
        <translation>Synonyms</translation>
    </message>
    <message>
        <source>동의어 칸에 해당하는 단어 뜻의 동의어를 슬래시(/)로 구분하여 적어주세요.</source>
        <translation>In the synonyms field, write the synonyms of the meaning, separated by slashes (/).</translation>
    </message>
    <message>
        <source>예: 동의어1/동의어2/동의어3</source>
        <translation>Example: synonym1/synonym2/synonym3</translation>
    </message>
    <message>
        <source>지정객관식 단어장 %1</source>
        <translation>Multiple-choice word book %1</translation>
    </message>
    <message>
        <source>문제 :</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>보기 :</source>
        <translation>Choices:</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>객관식 보기</source>
        <translation>Choices</translation>
    </message>
    <message>
        <source>객관식 보기 칸에 해당하는 문제의 보기들을 슬래시(/)로 구분하여 적어주세요. (맨 처음에 정답을 입력해 주세요)</source>
        <translation>In the choices field, write the question&apos;s choices, separated by slashes (/). (Put the right answer first.)</translation>
    </message>
    <message>
        <source>예: 정답보기/보기2/보기2/보기3</source>
        <translation>Example: answer/choice2/choice3/choice4</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>작성</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>수정 확인</source>
        <translation>Confirm edit</translation>
    </message>
    <message>
        <source>선택 수정</source>
        <translation>Edit selected</translation>
    </message>
    <message>
        <source>파일 내용에 공백 행이 있거나 올바른 오르반 탄드릴 단어장 파일이 아닙니다.</source>
        <translation>The file has a blank line or is not a valid Orvane Tandril word book.</translation>
    </message>
    <message>
        <source>파일이 손상되었거나 존재하지 않습니다.</source>
        <translation>The file is damaged or does not exist.</translation>
    </message>
    <message>
        <source>이 단어장은 %1번째 줄의 빈 줄에서 읽기를 멈추어, 그 뒤의 %2줄을 불러오지 못했습니다.
지금 저장하면 불러오지 못한 %2줄이 파일에서 사라집니다. 그래도 저장하시겠습니까?</source>
        <translation>Reading this word book stopped at a blank line (line %1), so the %2 lines after it were not loaded.
Saving now removes those %2 lines from the file. Save anyway?</translation>
    </message>
    <message>
        <source>이 파일은 읽지 못했습니다. (%1)
지금 저장하면 파일의 원래 내용이 사라지고 표의 행만 남습니다. 그래도 저장하시겠습니까?</source>
        <translation>This file could not be read. (%1)
Saving now replaces its original content with the rows of the table. Save anyway?</translation>
    </message>
    <message>
        <source>수정을 한 뒤 &apos;수정 확인&apos; 버튼을 눌러주세요.</source>
        <translation>Make your changes, then press &apos;Confirm edit&apos;.</translation>
    </message>
    <message>
        <source>수정되었습니다.</source>
        <translation>The row was changed.</translation>
    </message>
    <message>
        <source>선택된 행이 제거되었습니다.</source>
        <translation>The selected row was removed.</translation>
    </message>
    <message>
        <source>단어장의 모든 내용을 제거합니다.</source>
        <translation>Removing everything in the word book.</translation>
    </message>
    <message>
        <source>정말로 모든 내용을 제거하시겠습니까?</source>
        <translation>Do you really want to remove everything?</translation>
    </message>
    <message>
        <source>질문</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>모든 내용이 제거되었습니다.</source>
        <translation>Everything was removed.</translation>
    </message>
    <message>
        <source>멀티미디어 파일을 여는데 오류가 발생하였습니다.</source>
        <translation>The multimedia file could not be attached.</translation>
    </message>
    <message>
        <source>멀티미디어와 연결할 단어가 선택되었는지 확인해 주세요.</source>
        <translation>Check that a word to attach it to is selected.</translation>
    </message>
    <message>
        <source>메모장에서 파일을 수정할 경우 관리자에서 파일을 다시 열어야 합니다.</source>
        <translation>If you change the file in the text editor, open it again in the manager.</translation>
    </message>
    <message>
        <source>메모장을 여는데 실패하였습니다.</source>
        <translation>The text editor could not be opened.</translation>
    </message>
    <message>
        <source>오르반 탄드릴를 실행하는데 실패하였습니다.</source>
        <translation>Orvane Tandril could not be started.</translation>
    </message>
    <message>
        <source>올바른 위치에 파일이 존재하는지 확인해 주세요.</source>
        <translation>Check that its file is in the right place.</translation>
    </message>
    <message>
        <source>단어가 최소 한 개 이상이어야 합니다.</source>
        <translation>The word book needs at least one word.</translation>
    </message>
    <message>
        <source>단어장 저장</source>
        <translation>Save word book</translation>
    </message>
    <message>
        <source>단어장 내보내기</source>
        <translation>Export word book</translation>
    </message>
    <message>
        <source>단어장을 내보내지 못했습니다.</source>
        <translation>The word book could not be exported.</translation>
    </message>
    <message>
        <source>단어장을 내보냈습니다: %1</source>
        <translation>The word book was exported: %1</translation>
    </message>
    <message>
        <source>파일이 이미 존재합니다. 덮어쓰기 하시겠습니까?</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>단어장을 저장하지 못했습니다.</source>
        <translation>The word book could not be saved.</translation>
    </message>
    <message>
        <source>단어에 파일 이름으로 쓸 수 없는 글자가 있습니다</source>
        <translation>the word has characters a file name cannot have</translation>
    </message>
    <message>
        <source>단어장 파일과 이름이 같습니다</source>
        <translation>it has the same name as the word book file</translation>
    </message>
    <message>
        <source>%1번째 행 작성 및 멀티미디어 파일 복사중...</source>
        <translation>Writing row %1 and copying multimedia files...</translation>
    </message>
    <message>
        <source>단어장이 정상적으로 저장되었습니다.</source>
        <translation>The word book was saved.</translation>
    </message>
    <message>
        <source>완료되었습니다!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>단어장은 저장되었지만 멀티미디어 파일 %1개를 복사하지 못했습니다.</source>
        <translation>The word book was saved, but %1 multimedia file(s) could not be copied.</translation>
    </message>
    <message>
        <source>그 밖에 %1개</source>
        <translation>and %1 more</translation>
    </message>
</context>
</TS>
