#include "tandril/shell/panels/startpanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/widgets/itemviews.h"
#include "common/widgets/messagebox.h"
#include "common/widgets/userbt.h"
#include "tandril/shell/listmodels.h"
#include "tandril/shell/panels/panelkit.h"
#include "tandril/shell/shellwidgets.h"

namespace shell {

using namespace kit;

StartPanel::StartPanel(ShellLogic *logic, QWidget *parent) : QWidget(parent), logic_(logic) {
  makeModels();
  auto *outer = new QHBoxLayout(this);
  outer->setContentsMargins(kPanelMargins);
  outer->setSpacing(14);

  auto *left = new QVBoxLayout;
  left->setSpacing(6);
  auto *tabs = new QHBoxLayout;
  tabs->setSpacing(4);
  btmaintab_[0] = imageButton(tr("노트 폴더"), artwork::Picture::Folder, indexed("btmaintab", 0), this);
  btmaintab_[1] = imageButton(tr("노트 기록"), artwork::Picture::Recent, indexed("btmaintab", 1), this);
  for (int i = 0; i < 2; ++i) {
    btmaintab_[i]->setCheckable(true);
    btmaintab_[i]->setFixedWidth(118);
    tabs->addWidget(btmaintab_[i]);
  }
  tabs->addStretch();
  left->addLayout(tabs);
  connect(btmaintab_[0], &userbt::clicked, this, [this] { logic_->showFolderView(true); });
  connect(btmaintab_[1], &userbt::clicked, this, [this] { logic_->showFolderView(false); });

  auto *views = new QStackedWidget(this);
  views->setObjectName(QStringLiteral("browserViews"));
  views_ = views;

  auto *folderView = new QWidget;
  auto *fv = new QVBoxLayout(folderView);
  fv->setContentsMargins(0, 0, 0, 0);
  fv->setSpacing(6);
  auto *lists = new QHBoxLayout;
  lists->setSpacing(6);
  lvdir_ = new QTreeView(folderView);
  lvdir_->setObjectName(QStringLiteral("lvdir"));
  setUpListView(lvdir_);
  lvdir_->setModel(dirModel_);
  lvdir_->setFixedWidth(170);
  ui::onActivate(lvdir_, [this](const QModelIndex &i) { logic_->enterFolder(i.row()); });

  lvfile_ = new QTreeView(folderView);
  lvfile_->setObjectName(QStringLiteral("lvfile"));
  setUpListView(lvfile_);
  lvfile_->setModel(fileModel_);
  ui::onActivate(lvfile_, [this](const QModelIndex &i) { logic_->openFromFolder(i.row()); });
  lists->addWidget(lvdir_);
  lists->addWidget(lvfile_, 1);
  fv->addLayout(lists, 1);

  auto *picnroot = new QWidget(folderView);
  picnroot->setObjectName(QStringLiteral("picnroot"));
  picnroot->setAutoFillBackground(true);
  QPalette pal = picnroot->palette();
  pal.setColor(QPalette::Window, Qt::white);
  picnroot->setPalette(pal);
  auto *nroot = new QHBoxLayout(picnroot);
  nroot->setContentsMargins(8, 3, 3, 3);
  auto *rootCaption = new QLabel(tr("단어장 폴더 :"), picnroot);
  textLook(rootCaption, artwork::colour::kSubtleText);
  labnoteroot_ = new ElidedLabel(picnroot);
  labnoteroot_->setObjectName(QStringLiteral("labnoteroot"));
  labnoteroot_->setMinimumWidth(10);
  labnoteroot_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  btmaintab_[2] = new userbt(tr("변경"), picnroot);
  btmaintab_[2]->setObjectName(indexed("btmaintab", 2));
  btmaintab_[2]->setFixedSize(64, 28);
  connect(btmaintab_[2], &userbt::clicked, this, &StartPanel::changeFolder);
  nroot->addWidget(rootCaption);
  nroot->addWidget(labnoteroot_, 1);
  nroot->addWidget(btmaintab_[2]);
  fv->addWidget(picnroot);
  views->addWidget(folderView);

  lvrecent_ = new QTreeView;
  lvrecent_->setObjectName(QStringLiteral("lvrecent"));
  setUpListView(lvrecent_);
  lvrecent_->setModel(recentModel_);
  // The date column takes the width of its text at the list's font, whatever
  // the detail file sets.
  lvrecent_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  ui::onActivate(lvrecent_, [this](const QModelIndex &i) { logic_->openRecent(i.row()); });
  views->addWidget(lvrecent_);
  left->addWidget(views, 1);
  outer->addLayout(left, 1);

  auto *right = new QVBoxLayout;
  right->setSpacing(6);
  right->addWidget(heading(tr("단어장 도구"), this));
  static const char *const kCompanions[ShellLogic::kCompanionCount] = {
      QT_TR_NOOP("노트 관리자 (작성-수정 마법사)"), QT_TR_NOOP("단어장 병합/분할 마법사"), QT_TR_NOOP("스마트컨버터")};
  static const artwork::Picture kCompanionPictures[ShellLogic::kCompanionCount] = {
      artwork::Picture::Manager, artwork::Picture::Merge, artwork::Picture::Converter};
  for (int i = 0; i < ShellLogic::kCompanionCount; ++i) {
    userbt *button = imageButton(tr(kCompanions[i]), kCompanionPictures[i], indexed("btstart", i), this);
    button->setMinimumHeight(40);
    connect(button, &userbt::clicked, this, [this, i] { logic_->startCompanion(i); });
    right->addWidget(button);
  }
  right->addSpacing(12);
  right->addWidget(heading(tr("기타"), this));
  userbt *clearRecent = imageButton(tr("최근에 연 단어장 목록 제거"), artwork::Picture::ClearRecent,
                                    QStringLiteral("userbt4"), this);
  connect(clearRecent, &userbt::clicked, this, &StartPanel::askClearRecent);
  right->addWidget(clearRecent);
  userbt *about = imageButton(tr("탄드릴 정보"), artwork::Picture::About, QStringLiteral("userbt5"), this);
  connect(about, &userbt::clicked, this, &StartPanel::aboutWanted);
  right->addWidget(about);
  cmdupdate_ = imageButton(tr("업데이트 확인"), artwork::Picture::Refresh, QStringLiteral("cmdupdate"), this);
  connect(cmdupdate_, &userbt::clicked, this, [this] {
    if (updatePage_.isValid()) Q_EMIT pageWanted(updatePage_);
  });
  right->addWidget(cmdupdate_);
  cmdhome_ = imageButton(tr("홈페이지"), artwork::Picture::Forward, QStringLiteral("cmdhome"), this);
  connect(cmdhome_, &userbt::clicked, this, [this] {
    if (homePage_.isValid()) Q_EMIT pageWanted(homePage_);
  });
  right->addWidget(cmdhome_);
  setOnlinePages(updatePage_, homePage_);
  right->addStretch();
  auto *tip = new QLabel(tr("단어장을 두 번 누르면 테스트 준비 목록에 추가됩니다."), this);
  tip->setWordWrap(true);
  textLook(tip, artwork::colour::kSubtleText);
  right->addWidget(tip);
  auto *rightBox = new QWidget(this);
  rightBox->setLayout(right);
  rightBox->setFixedWidth(236);
  right->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(rightBox);

  const DetailValues &detail = logic_->settings().detail;
  applyListLook(lvrecent_, detail.ListRecentFontname, detail.ListRecentFontsize, detail.ListRecentForecolor);
  connect(logic_, &ShellLogic::recentChanged, recentModel_, &RowListModel::refresh);
  connect(logic_, &ShellLogic::browserChanged, this, &StartPanel::render);
  render();
}

void StartPanel::makeModels() {
  const FolderBrowser &browser = logic_->browser();
  dirModel_ = new RowListModel(
      {tr("Dir")}, [&browser] { return static_cast<int>(browser.dirs().size()); },
      [&browser](int row, int) { return browser.dirs()[row]; },
      [&browser](int row) {
        return artwork::listIcon(row == 0 && browser.hasUp() ? artwork::ListIcon::FolderUp
                                                             : artwork::ListIcon::Folder);
      },
      false, this);
  fileModel_ = new RowListModel(
      {tr("단어장")}, [&browser] { return static_cast<int>(browser.files().size()); },
      [&browser](int row, int) { return browser.files()[row]; },
      [](int) { return artwork::listIcon(artwork::ListIcon::File); }, true, this);
  const RecentList &recent = logic_->recent();
  recentModel_ = new RowListModel(
      {tr("날짜"), tr("단어장")}, [&recent] { return static_cast<int>(recent.rows().size()); },
      [&recent](int row, int column) {
        const RecentRow &r = recent.rows()[row];
        return column == 0 ? r.when : r.source;
      },
      [](int) { return artwork::listIcon(artwork::ListIcon::File); }, true, this);
}

void StartPanel::render() {
  dirModel_->refresh();
  fileModel_->refresh();
  const bool folders = logic_->folderView();
  static_cast<QStackedWidget *>(views_)->setCurrentIndex(folders ? 0 : 1);
  btmaintab_[0]->setChecked(folders);
  btmaintab_[1]->setChecked(!folders);
  labnoteroot_->setText(logic_->settings().values.NoteRoot);
  labnoteroot_->setToolTip(logic_->settings().values.NoteRoot);
}

void StartPanel::setOnlinePages(const QUrl &update, const QUrl &home) {
  updatePage_ = update;
  homePage_ = home;
  cmdupdate_->setVisible(update.isValid());
  cmdhome_->setVisible(home.isValid());
}

void StartPanel::changeFolder() {
  ui::chooseFolder(
      window(), QString(), [this](const QString &path) { logic_->changeNoteRoot(path); }, logic_->browser().root());
}

void StartPanel::askClearRecent() {
  ui::ask(window(), tr("기록을 모두 삭제하시겠습니까?"), tr("제거"), ui::Icon::None,
          [this](bool yes) {
            if (yes) logic_->clearRecent();
          });
}

}  // namespace shell
