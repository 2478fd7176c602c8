#include "zerel/logic/wizard.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

#include "common/formats/formats.h"
#include "common/textfile.h"
#include "common/texts.h"

namespace zerel {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
QString saveFilter() {
  return WizardLogic::tr(
      "오르반 탄드릴 단어장(*.ots)|*.ots|텍스트 파일(*.txt)|*.txt|모든 파일 형식(*.*)|*.*");
}

QString canonical(const QString &path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

WizardSetup wizardSetup(WizardKind kind, int number) {
  WizardSetup s;
  s.wordLabel = WizardLogic::tr("단어(문제) :");
  s.meaningLabel = WizardLogic::tr("뜻(정답) :");
  s.headings = {WizardLogic::tr("단어(문제)"), WizardLogic::tr("뜻(정답)"), WizardLogic::tr("멀티미디어")};
  const QString n = QString::number(number);
  switch (kind) {
    case WizardKind::Normal:
    case WizardKind::Edit:
      s.title = WizardLogic::tr("단어장 %1").arg(n);
      break;
    case WizardKind::Multimedia:
      s.title = WizardLogic::tr("멀티미디어 단어장 %1").arg(n);
      s.mediaColumn = true;
      s.multimedia = true;
      s.guide = WizardLogic::tr("단어장에 멀티미디어 삽입은 단어장 폴더로의 복사와 단어(문제) 이름과 동일한 "
                                "이름으로 수정해 주는 기능입니다.") +
                kCrLf +
                WizardLogic::tr("※ 기본적으로 단어(문제)이름과 동일한 멀티미디어 파일은 오르반 탄드릴에서 "
                                "자동으로 인식합니다.");
      break;
    case WizardKind::Synonym:
      s.title = WizardLogic::tr("동의어 단어장 %1").arg(n);
      s.wordLabel = WizardLogic::tr("단어 뜻 :");
      s.meaningLabel = WizardLogic::tr("동의어 :");
      s.headings[0] = WizardLogic::tr("단어 뜻");
      s.headings[1] = WizardLogic::tr("동의어");
      s.guide = WizardLogic::tr("동의어 칸에 해당하는 단어 뜻의 동의어를 슬래시(/)로 구분하여 적어주세요.") +
                kCrLf + WizardLogic::tr("예: 동의어1/동의어2/동의어3");
      break;
    case WizardKind::Objective:
      s.title = WizardLogic::tr("지정객관식 단어장 %1").arg(n);
      s.wordLabel = WizardLogic::tr("문제 :");
      s.meaningLabel = WizardLogic::tr("보기 :");
      s.headings[0] = WizardLogic::tr("문제");
      s.headings[1] = WizardLogic::tr("객관식 보기");
      s.guide = WizardLogic::tr("객관식 보기 칸에 해당하는 문제의 보기들을 슬래시(/)로 구분하여 적어주세요. "
                                "(맨 처음에 정답을 입력해 주세요)") +
                kCrLf + WizardLogic::tr("예: 정답보기/보기2/보기2/보기3");
      break;
  }
  return s;
}

QString WizardLogic::today() { return shortDate(QDate::currentDate()); }

print::SheetSource WizardLogic::sheetSource() const {
  print::SheetSource source;
  // The caption is the book's path once it has one (Command1 is shown then).
  source.bookName = sourceShown_ ? print::nameOfBook(caption_) : title_;
  source.date = today();
  source.entries.reserve(rows_.count());
  for (const BookRow &row : rows_.rows()) source.entries.append({row.word, row.meaning});
  return source;
}

WizardLogic::WizardLogic(WizardKind kind, int number, const QString &editPath, QObject *parent)
    : QObject(parent), kind_(kind), setup_(wizardSetup(kind, number)) {
  rows_.setHeadings(setup_.headings);
  fields_.date = today();
  fields_.multimediaOnly = setup_.multimedia;
  if (kind == WizardKind::Edit) {
    caption_ = editPath;
    title_ = lastPart(editPath);
    sourceShown_ = true;
  } else {
    caption_ = title_ = setup_.title;
  }
  programFolder_ = QCoreApplication::applicationDirPath();
  launcher_ = [](const QString &program, const QStringList &arguments, qint64 *pid) {
    return QProcess::startDetached(program, arguments, QString(), pid);
  };
  fcopy_.setObjectName(QStringLiteral("fcopy"));
  fcopy_.setInterval(1);
  connect(&fcopy_, &QTimer::timeout, this, &WizardLogic::tick);
}

QString WizardLogic::saveCaption() const { return editMode() ? tr("수정") : tr("작성"); }

QString WizardLogic::editCaption() const {
  return editing_ ? tr("수정 확인") : tr("선택 수정");
}

void WizardLogic::start() {
  if (editMode())
    loadBook(caption_);
  else if (!setup_.guide.isEmpty())
    emit message(setup_.guide, titles::notice(), MessageIcon::Information);
}

void WizardLogic::loadBook(const QString &path) {
  LoadedBook book = loadF(path);
  rows_.setRows(std::move(book.rows));
  if (book.author) fields_.author = *book.author;
  if (book.date) fields_.date = *book.date;
  if (book.comment) fields_.comment = *book.comment;
  gap_ = book.gap;
  emit fieldsLoaded();
  if (!book.complete) {
    emit status(tr("파일 내용에 공백 행이 있거나 올바른 오르반 탄드릴 단어장 파일이 아닙니다."));
    QString text = tr("파일이 손상되었거나 존재하지 않습니다.");
    if (!gap_.readError.isEmpty()) text += QStringLiteral("\n") + path + QStringLiteral("\n(") + gap_.readError + u')';
    emit message(text, titles::error(), MessageIcon::Error);
  }
}

// The question asked before an edit writes its book back over a file that
// holds more than the rows; empty when nothing would be lost.
QString WizardLogic::writeBackQuestion() const {
  if (gap_.unreadLines > 0)
    return tr("이 단어장은 %1번째 줄의 빈 줄에서 읽기를 멈추어, 그 뒤의 %2줄을 불러오지 못했습니다.\n"
              "지금 저장하면 불러오지 못한 %2줄이 파일에서 사라집니다. 그래도 저장하시겠습니까?")
        .arg(gap_.stopLine)
        .arg(gap_.unreadLines);
  if (!gap_.readError.isEmpty() && !gap_.missing && QFileInfo::exists(caption_))
    return tr("이 파일은 읽지 못했습니다. (%1)\n"
              "지금 저장하면 파일의 원래 내용이 사라지고 표의 행만 남습니다. 그래도 저장하시겠습니까?")
        .arg(gap_.readError);
  return {};
}

bool WizardLogic::wordEntered(const QString &word) const { return !word.isEmpty(); }

bool WizardLogic::meaningEntered(const QString &word, const QString &meaning) {
  if (meaning.isEmpty()) return false;
  rows_.append(BookRow{word, meaning, QString()});
  return true;
}

std::optional<BookRow> WizardLogic::beginEdit(int selected) {
  std::optional<BookRow> taken;
  if (rows_.has(selected)) {
    editIndex_ = selected;
    taken = rows_.row(selected);
  }
  editing_ = true;
  emit stateChanged();
  emit status(tr("수정을 한 뒤 '수정 확인' 버튼을 눌러주세요."));
  return taken;
}

void WizardLogic::confirmEdit(const QString &word, const QString &meaning) {
  editing_ = false;
  rows_.setEntry(editIndex_, word, meaning);  // an index beyond the rows changes nothing
  emit stateChanged();
  emit status(tr("수정되었습니다."));
}

void WizardLogic::removeSelected(int selected) {
  emit status(tr("선택된 행이 제거되었습니다."));
  rows_.remove(selected);
}

void WizardLogic::removeAllClicked() {
  emit status(tr("단어장의 모든 내용을 제거합니다."));
  emit askRemoveAll(tr("정말로 모든 내용을 제거하시겠습니까?"), tr("질문"), MessageIcon::Error);
}

void WizardLogic::removeAllAnswered(bool yes) {
  if (!yes) return;
  rows_.clear();
  emit status(tr("모든 내용이 제거되었습니다."));
}

QString WizardLogic::mediaFolder() const { return lastMediaFolder_.isEmpty() ? QDir::homePath() : lastMediaFolder_; }

void WizardLogic::attachMediaChosen(int selected, const QString &path) {
  if (rows_.setMedia(selected, path))
    lastMediaFolder_ = QFileInfo(path).absolutePath();
  else
    emit message(tr("멀티미디어 파일을 여는데 오류가 발생하였습니다.") + kCrLf +
                     tr("멀티미디어와 연결할 단어가 선택되었는지 확인해 주세요."),
                 titles::error(), MessageIcon::Error);
}

void WizardLogic::showSource() {
  if (opener_ && opener_(caption_))
    emit status(tr("메모장에서 파일을 수정할 경우 관리자에서 파일을 다시 열어야 합니다."));
  else
    emit message(tr("메모장을 여는데 실패하였습니다."), titles::error(), MessageIcon::Error);
}

void WizardLogic::startTandril() {
  qint64 pid = 0;
  const QString program = programFolder_ + QStringLiteral("/tandril");
  if (launcher_ && launcher_(program, {caption_}, &pid)) {
    emit tandrilStarted(pid);
    return;
  }
  emit message(tr("오르반 탄드릴를 실행하는데 실패하였습니다.") + kCrLf +
                   tr("올바른 위치에 파일이 존재하는지 확인해 주세요."),
               titles::error(), MessageIcon::Error);
}

void WizardLogic::save() {
  if (saving_) return;
  if (rows_.count() == 0) {
    emit message(tr("단어가 최소 한 개 이상이어야 합니다."), titles::notice(),
                 MessageIcon::Information);
    return;
  }
  if (editMode() && formats::formatOf(caption_) != formats::Format::WordBook) {
    // Another program's book is left as it is: the edit is saved as our own
    // book, beside it unless the user chooses otherwise.
    emit wantSavePath(QFileInfo(caption_).absolutePath(), tr("단어장 저장"), saveFilter());
    return;
  }
  if (editMode()) {
    const QString question = writeBackQuestion();
    if (!question.isEmpty())
      emit askWriteBack(question, tr("질문"), MessageIcon::Warning);
    else
      savePathChosen(caption_);
    return;
  }
  // The first save starts in the browsed folder, a later one where the last went.
  const QString folder = !lastSaveFolder_.isEmpty() ? lastSaveFolder_ : browsedFolder_ ? browsedFolder_() : QString();
  emit wantSavePath(folder, tr("단어장 저장"), saveFilter());
}

void WizardLogic::exportBook() {
  if (saving_) return;
  if (rows_.count() == 0) {
    emit message(tr("단어가 최소 한 개 이상이어야 합니다."), titles::notice(),
                 MessageIcon::Information);
    return;
  }
  const QString folder = sourceShown_                ? QFileInfo(caption_).absolutePath()
                         : !lastSaveFolder_.isEmpty() ? lastSaveFolder_
                         : browsedFolder_            ? browsedFolder_()
                                                     : QString();
  emit wantExportPath(folder, tr("단어장 내보내기"), formats::exportFilter());
}

void WizardLogic::exportPathChosen(const QString &path) {
  if (path.isEmpty() || saving_) return;
  // Read-only formats and write failures say why; the book being edited and
  // the window's own path stay as they are.
  const QString title = sourceShown_ ? print::nameOfBook(caption_) : QString();
  QString reason;
  if (!formats::writeBook(path, exportedBook(rows_.rows(), fields_, title), &reason)) {
    emit status(tr("단어장을 내보내지 못했습니다."));
    emit message(textfile::describeFailure(true, path, reason), titles::error(), MessageIcon::Error);
    return;
  }
  emit status(tr("단어장을 내보냈습니다: %1").arg(path));
}

void WizardLogic::savePathChosen(const QString &path) {
  if (path.isEmpty() || saving_) return;
  savePath_ = path;
  saving_ = true;
  progressShown_ = true;
  emit stateChanged();
  if ((!editMode() || path != caption_) && QFileInfo::exists(path)) {
    emit askOverwrite(tr("파일이 이미 존재합니다. 덮어쓰기 하시겠습니까?"), tr("질문"),
                      MessageIcon::Information);
    return;
  }
  writeBook();
}

void WizardLogic::writeBackAnswered(bool yes) {
  if (yes && editMode()) savePathChosen(caption_);
}

void WizardLogic::overwriteAnswered(bool yes) {
  if (!saving_ || fcopy_.isActive()) return;
  if (yes)
    writeBook();
  else
    stopSaving();
}

void WizardLogic::stopSaving() {
  copy_.abort();
  fcopy_.stop();
  saving_ = false;
  progressShown_ = false;
  progressValue_ = 0;
  emit stateChanged();
}

void WizardLogic::writeBook() {
  QString reason;
  if (!saveF(savePath_, rows_.rows(), fields_, &reason)) {
    stopSaving();
    emit status(tr("단어장을 저장하지 못했습니다."));
    emit message(textfile::describeFailure(true, savePath_, reason), titles::error(), MessageIcon::Error);
    return;
  }
  // The file now holds exactly the rows: nothing is left to lose on the next save.
  gap_ = {};
  lastSaveFolder_ = QFileInfo(savePath_).absolutePath();
  // The copies follow the rows as they were written, whatever the grid does meanwhile.
  copyRows_.clear();
  copyRows_.reserve(rows_.count());
  for (const BookRow &row : rows_.rows()) copyRows_.append(CopyRow{row.word, row.media});
  progressMaximum_ = int(copyRows_.size()) + 1;
  progressValue_ = 1;
  cursor_ = 1;
  copyFailures_.clear();
  emit stateChanged();
  fcopy_.start();
}

void WizardLogic::copyFailed(bool writing, const QString &path, const QString &reason) {
  copyFailures_.append(CopyFailure{writing, path, reason});
}

void WizardLogic::beginRowCopy(const CopyRow &row) {
  if (row.media.isEmpty() || !QFileInfo::exists(row.media)) return;  // nothing to copy: skipped silently
  const QString destination = mediaName(savePath_, row.word, row.media);
  if (!isSafeMediaWord(row.word)) {
    copyFailed(true, destination, tr("단어에 파일 이름으로 쓸 수 없는 글자가 있습니다"));
    return;
  }
  const QString target = canonical(destination);
  if (!target.isEmpty()) {
    if (target == canonical(row.media)) return;  // already in place
    if (target == canonical(savePath_)) {        // would overwrite the book just written
      copyFailed(true, destination, tr("단어장 파일과 이름이 같습니다"));
      return;
    }
  }
  QString reason;
  copySource_ = row.media;
  copyDestination_ = destination;
  if (!copy_.begin(row.media, destination, &reason)) copyFailedNow(reason);
}

void WizardLogic::copyFailedNow(const QString &reason) {
  if (copy_.sourceFailed())
    copyFailed(false, copySource_, reason);
  else
    copyFailed(true, copyDestination_, reason);
}

void WizardLogic::tick() {
  QElapsedTimer clock;
  clock.start();
  const int total = int(copyRows_.size());
  do {
    if (!copy_.active()) {
      if (cursor_ > total) break;
      ++progressValue_;
      beginRowCopy(copyRows_[cursor_ - 1]);
    }
    if (copy_.active()) {
      QString reason;
      const MediaCopy::Step step = copy_.step(chunkBytes_, &reason);
      if (step == MediaCopy::Step::More) continue;
      if (step == MediaCopy::Step::Failed) copyFailedNow(reason);
    }
    ++cursor_;
    if (cursor_ > total) break;
  } while (clock.elapsed() < tickBudget_);

  if (!copy_.active())
    emit status(tr("%1번째 행 작성 및 멀티미디어 파일 복사중...").arg(cursor_));
  if (cursor_ > total && !copy_.active()) {
    finishSave();
    return;
  }
  emit stateChanged();
}

void WizardLogic::finishSave() {
  fcopy_.stop();
  saving_ = false;
  progressShown_ = false;
  progressValue_ = 0;
  caption_ = savePath_;
  title_ = lastPart(savePath_);
  sourceShown_ = true;
  copyRows_.clear();
  emit stateChanged();
  emit saveFinished();
  if (copyFailures_.isEmpty()) {
    emit status(tr("단어장이 정상적으로 저장되었습니다."));
    emit message(tr("완료되었습니다!"), titles::notice(), MessageIcon::Information);
    return;
  }
  // The book is whole; the learner is told which media files did not follow it and why.
  const int failed = int(copyFailures_.size());
  emit status(tr("단어장은 저장되었지만 멀티미디어 파일 %1개를 복사하지 못했습니다.").arg(failed));
  QString text = tr("단어장은 저장되었지만 멀티미디어 파일 %1개를 복사하지 못했습니다.").arg(failed);
  constexpr int kShown = 3;
  for (int i = 0; i < qMin(failed, kShown); ++i) {
    const CopyFailure &f = copyFailures_[i];
    text += QStringLiteral("\n\n") + textfile::describeFailure(f.writing, f.path, f.reason);
  }
  if (failed > kShown) text += QStringLiteral("\n\n") + tr("그 밖에 %1개").arg(failed - kShown);
  emit message(text, titles::warning(), MessageIcon::Warning);
}

}  // namespace zerel
