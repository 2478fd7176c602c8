#include "tandril/shell/panels/wordbookpanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/widgets/userbt.h"
#include "tandril/shell/listmodels.h"
#include "tandril/shell/panels/panelkit.h"
#include "tandril/shell/shellwidgets.h"

namespace shell {

using namespace kit;

WordBookPanel::WordBookPanel(ShellLogic *logic, QWidget *parent) : QWidget(parent), logic_(logic) {
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(kPanelMargins);
  v->setSpacing(8);
  auto *lv = new QTreeView(this);
  lv->setObjectName(QStringLiteral("lv"));
  setUpListView(lv);
  lv->setTextElideMode(Qt::ElideRight);
  lv->setAlternatingRowColors(true);
  lv->setModel(new WordListModel(&logic_->workspace(), this));
  lv->header()->resizeSection(0, 240);
  v->addWidget(lv, 1);
  auto *bottom = new QHBoxLayout;
  bottom->setSpacing(8);
  lbcount_ = new QLabel(this);
  lbcount_->setObjectName(QStringLiteral("lbcount"));
  textLook(lbcount_, kHeadingText, 10);
  bottom->addWidget(lbcount_, 1);
  userbt *viewer = imageButton(tr("단어장 열기"), artwork::Picture::NoteViewer, QStringLiteral("userbt3"), this);
  userbt *clip = imageButton(tr("클립 보드"), artwork::Picture::ClipNote, QStringLiteral("userbt6"), this);
  // The learning history's window.
  cmdstats_ = imageButton(tr("학습 통계"), artwork::Picture::Statistics, QStringLiteral("cmdstats"), this);
  cmdstats_->setFixedWidth(140);
  connect(cmdstats_, &userbt::clicked, this, &WordBookPanel::statisticsWanted);
  bottom->addWidget(cmdstats_);
  viewer->setFixedWidth(140);
  clip->setFixedWidth(140);
  connect(viewer, &userbt::clicked, this, &WordBookPanel::noteViewerWanted);
  connect(clip, &userbt::clicked, this, &WordBookPanel::clipNoteWanted);
  bottom->addWidget(viewer);
  bottom->addWidget(clip);
  v->addLayout(bottom);

  const DetailValues &detail = logic_->settings().detail;
  applyListLook(lv, detail.WordListFontname, detail.WordListFontsize, detail.WordListForecolor);
  renderWorkspace();
  renderHistory();
}

void WordBookPanel::renderHistory() { cmdstats_->setEnabled(logic_->history() != nullptr); }

void WordBookPanel::renderWorkspace() {
  lbcount_->setText(logic_->workspace().lbcount());
}

}  // namespace shell
