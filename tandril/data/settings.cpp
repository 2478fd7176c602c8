#include "tandril/data/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

#include "common/inifile.h"
#include "common/textfile.h"
#include "common/vbvalue.h"

namespace {

const QString kCommon = QStringLiteral("Test Common Setting");
const QString kObjective = QStringLiteral("Objective Test");
const QString kSubjective = QStringLiteral("Subjective Test");
const QString kSynonym = QStringLiteral("Synonym Test");
const QString kQuestion = QStringLiteral("Question Test");
const QString kVariable = QStringLiteral("Variable");

// A check box takes "0" or a number; anything else leaves it as it was.
void loadCheck(bool &box, const QString &value) {
  bool ok;
  const double v = value.trimmed().toDouble(&ok);
  if (ok) box = v != 0;
}

QString bit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// A stored number as its writer meant it, exponent included ("1e308" is
// not 1), so that the range checks see it; other text is read as Val reads it.
double storedNumber(const QString &text) {
  bool ok;
  const double exact = text.trimmed().toDouble(&ok);
  return ok ? exact : vbVal(text);
}

struct DetailKey {
  const char *section;
  const char *key;
  const char *fallback;
  QString DetailValues::*field;
};

// The detail keys in the order they are written by the repair.
const DetailKey kDetailKeys[] = {
    {"Mainform", "SaveEachResult", "1", &DetailValues::SaveEachResult},
    {"Clipnote", "Forecolor", "&H80000008&", &DetailValues::ClipForecolor},
    {"Clipnote", "Fontsize", "14", &DetailValues::ClipFontsize},
    {"Mainform", "Frontpage", "0", &DetailValues::Frontpage},
    {"Mainform", "ListRecentFontname", "tahoma", &DetailValues::ListRecentFontname},
    {"Mainform", "ListRecentForecolor", "&H00000000&", &DetailValues::ListRecentForecolor},
    {"Mainform", "ListRecentFontsize", "9", &DetailValues::ListRecentFontsize},
    {"Mainform", "WordListFontname", "tahoma", &DetailValues::WordListFontname},
    {"Mainform", "WordListForecolor", "&H00000000&", &DetailValues::WordListForecolor},
    {"Mainform", "WordListFontsize", "10", &DetailValues::WordListFontsize},
    {"Wordbook", "WordFontname", "arial", &DetailValues::WordFontname},
    {"Wordbook", "WordForecolor", "&H00C00000&", &DetailValues::WordForecolor},
    {"Wordbook", "WordFontsize", "13", &DetailValues::WordFontsize},
    {"Wordbook", "MeaningFontname", "arial", &DetailValues::MeaningFontname},
    {"Wordbook", "MeaningForecolor", "&H00404040&", &DetailValues::MeaningForecolor},
    {"Wordbook", "MeaningFontsize", "10", &DetailValues::MeaningFontsize},
    {"TestCommon", "SmileSize", "72", &DetailValues::SmileSize},
    {"TestCommon", "SmileInterval", "2000", &DetailValues::SmileInterval},
    {"Objective Test", "ButtonColor", "&H00FFFFFF&", &DetailValues::ButtonColor},
};

}  // namespace

const QString Settings::kDefaultDictionary = QStringLiteral("https://dict.naver.com/search.dict?dicQuery=&query=");

SettingsPaths SettingsPaths::inDocuments(const QString &documents) {
  SettingsPaths p;
  p.folder = documents + QStringLiteral("/오르반 탄드릴 사용자설정");
  p.settingsFile = p.folder + QStringLiteral("/qlpsetting.ini");
  p.detailFile = p.folder + QStringLiteral("/qlpdetail.ini");
  p.dicurlFile = p.folder + QStringLiteral("/dicurl.oti");
  p.recentFile = p.folder + QStringLiteral("/recent.oti");
  p.noteFile = p.folder + QStringLiteral("/note.oti");
  p.tempDownload = p.folder + QStringLiteral("/temp.qll");
  return p;
}

QString SettingsPaths::documentsFolder() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return docs.isEmpty() ? QDir::homePath() : docs;
}

QString SettingsPaths::defaultNoteRoot(const QString &documents) {
  return documents + QStringLiteral("/오르반 탄드릴 단어장");
}

QStringList OptionsPanel::choiceItems() {
  QStringList items;
  for (int n = kFirstChoiceCount; n <= kLastChoiceCount; ++n) items << QString::number(n);
  return items;
}

bool OptionValues::on(const QString &value) { return vbVal(value) != 0; }
int OptionValues::timeLimitSeconds() const {
  const double seconds = storedNumber(ValueTimeLimit);
  return timeLimitInRange(seconds) ? int(seconds) : kFirstTimeLimit;
}

int OptionValues::buttons() const {
  if (Buttons.trimmed().isEmpty()) return 0;
  const double n = storedNumber(Buttons);
  return n >= OptionsPanel::kFirstChoiceCount && n <= OptionsPanel::kLastChoiceCount ? int(n) : kFirstButtons;
}

int OptionValues::fontSize() const {
  const double points = storedNumber(FontSize);
  return fontSizeInRange(points) ? int(points) : kFirstFontSize;
}

Settings::Settings(SettingsPaths paths) : paths_(std::move(paths)) {}

bool Settings::settingsFileExists() const { return QFileInfo(paths_.settingsFile).isFile(); }

void Settings::LoadSetting() {
  // One read of the file for every key.
  const ini::Snapshot file = ini::Snapshot::load(paths_.settingsFile);
  OptionValues &v = values;
  v.Reverse = file.value(kCommon, QStringLiteral("Reverse"));
  v.UseTimeLimit = file.value(kCommon, QStringLiteral("UseTimeLimit"));
  v.ValueTimeLimit = file.value(kCommon, QStringLiteral("ValueTimeLimit"));
  v.Randomize = file.value(kCommon, QStringLiteral("Randomize"));
  v.FontName = file.value(kCommon, QStringLiteral("FontName"));
  v.FontSize = file.value(kCommon, QStringLiteral("FontSize"));
  v.UseMultimedia = file.value(kCommon, QStringLiteral("UseMultimedia"));
  v.Dictionary = file.value(kCommon, QStringLiteral("Dictionary"));
  v.IgnoreSpace = file.value(kCommon, QStringLiteral("IgnoreSpace"));
  v.Feedback = file.value(kObjective, QStringLiteral("Feedback"));
  v.Buttons = file.value(kObjective, QStringLiteral("Buttons"));
  v.ShowList = file.value(kSubjective, QStringLiteral("ShowList"));
  v.Sorting = file.value(kSubjective, QStringLiteral("Sorting"));
  v.UseUnlimit = file.value(kSynonym, QStringLiteral("UseUnlimit"));
  v.RandChoice = file.value(kQuestion, QStringLiteral("RandChoice"));
  v.NoteRoot = file.value(kVariable, QStringLiteral("NoteRoot"));
  serviceAddress_ = file.value(kVariable, QStringLiteral("ServiceAddress"));

  loadCheck(panel.chkall[0], v.Reverse);
  loadCheck(panel.chkall[1], v.UseTimeLimit);
  loadCheck(panel.chkall[2], v.Randomize);
  loadCheck(panel.chkall[3], v.UseMultimedia);
  loadCheck(panel.chksubject[0], v.ShowList);
  loadCheck(panel.chksubject[1], v.Sorting);
  loadCheck(panel.chkall[5], v.IgnoreSpace);
  loadCheck(panel.chkobjective0, v.Feedback);
  updateSortingEnabled();

  // A stored value the options panel cannot hold (a time limit of 1e308
  // seconds, 2147483648 choices, a font of 99999999 points) reads as its
  // first-run value; a missing key keeps the panel as it was.
  if (!v.Buttons.trimmed().isEmpty()) {
    const int buttons = v.buttons();
    v.Buttons = QString::number(buttons);
    panel.cboobjective = buttons - OptionsPanel::kFirstChoiceCount;
  }

  if (!v.ValueTimeLimit.trimmed().isEmpty() && !OptionValues::timeLimitInRange(storedNumber(v.ValueTimeLimit)))
    v.ValueTimeLimit = QString::number(OptionValues::kFirstTimeLimit);
  panel.txttlimit = QString::number(storedNumber(v.ValueTimeLimit) / 60.0);

  if (v.FontName.isEmpty()) v.FontName = QStringLiteral("Arial");
  if (v.FontSize.isEmpty() || !OptionValues::fontSizeInRange(storedNumber(v.FontSize)))
    v.FontSize = QString::number(OptionValues::kFirstFontSize);
  panel.cbofont = v.FontName;
  panel.txtsize = v.FontSize;

  if (!QFileInfo::exists(paths_.dicurlFile)) {
    QString why;
    failures_.note(textfile::writeLines(paths_.dicurlFile, {kDefaultDictionary}, &why), paths_.dicurlFile, why);
  }
  const textfile::ReadResult dic = textfile::readLines(paths_.dicurlFile);
  if (dic.ok) v.Dictionary = dic.lines.value(0);
}

bool Settings::applyOptions(QString *error) {
  OptionValues &v = values;
  v.Reverse = bit(panel.chkall[0]);
  v.UseMultimedia = bit(panel.chkall[3]);
  v.UseTimeLimit = bit(panel.chkall[1]);
  v.pronunciation = panel.chkall[4];
  v.Randomize = bit(panel.chkall[2]);
  v.ShowList = bit(panel.chksubject[0]);
  v.Sorting = bit(panel.chksubject[1]);
  v.IgnoreSpace = bit(panel.chkall[5]);
  v.Feedback = bit(panel.chkobjective0);
  v.RandChoice = QStringLiteral("0");

  // A negative limit would end every test at once; it is reset like 0. The
  // nearest second: minutes shown as 133.7 (8022 s) are 8021.999… s in
  // floating point, and cutting them off would lose a second every start.
  const double seconds = std::round(vbVal(panel.txttlimit) * 60.0);
  if (!OptionValues::timeLimitInRange(seconds)) {
    panel.txttlimit = QString::number(OptionValues::kFirstTimeLimit / 60);
    v.ValueTimeLimit = QString::number(OptionValues::kFirstTimeLimit);
  } else {
    v.ValueTimeLimit = QString::number(static_cast<qint64>(seconds));
  }

  if (panel.cboobjective >= 0 && panel.cboobjective <= OptionsPanel::kLastChoiceCount - OptionsPanel::kFirstChoiceCount)
    v.Buttons = QString::number(panel.cboobjective + OptionsPanel::kFirstChoiceCount);

  if (!panel.cbofont.isEmpty()) v.FontName = panel.cbofont;
  v.FontSize = panel.txtsize;
  return saveSettings(error);
}

bool Settings::save(bool ok, const QString &path, const QString &reason, QString *error) {
  if (!failures_.note(ok, path, reason) && error && error->isEmpty())
    *error = textfile::describeFailure(true, path, reason);
  return ok;
}

bool Settings::saveSettings(QString *error) {
  if (error) error->clear();
  const OptionValues &v = values;
  // One replace of the file for all keys; the order is the order they are kept in.
  QString why;
  const bool settingsSaved = ini::writeKeys(paths_.settingsFile, {
                                          {kCommon, QStringLiteral("Reverse"), v.Reverse},
                                          {kCommon, QStringLiteral("UseTimeLimit"), v.UseTimeLimit},
                                          {kCommon, QStringLiteral("ValueTimeLimit"), v.ValueTimeLimit},
                                          {kCommon, QStringLiteral("Randomize"), v.Randomize},
                                          {kCommon, QStringLiteral("FontName"), v.FontName},
                                          {kCommon, QStringLiteral("FontSize"), v.FontSize},
                                          {kCommon, QStringLiteral("UseMultimedia"), v.UseMultimedia},
                                          {kCommon, QStringLiteral("Dictionary"), v.Dictionary},
                                          {kCommon, QStringLiteral("IgnoreSpace"), v.IgnoreSpace},
                                          {kObjective, QStringLiteral("Feedback"), v.Feedback},
                                          {kObjective, QStringLiteral("Buttons"), v.Buttons},
                                          {kSubjective, QStringLiteral("ShowList"), v.ShowList},
                                          {kSubjective, QStringLiteral("Sorting"), v.Sorting},
                                          {kSynonym, QStringLiteral("UseUnlimit"), v.UseUnlimit},
                                          {kQuestion, QStringLiteral("RandChoice"), v.RandChoice},
                                          {kVariable, QStringLiteral("NoteRoot"), v.NoteRoot},
                                      }, &why);
  save(settingsSaved, paths_.settingsFile, why, error);
  why.clear();
  const bool dictionarySaved = textfile::writeLines(paths_.dicurlFile, {v.Dictionary}, &why);
  save(dictionarySaved, paths_.dicurlFile, why, error);
  return settingsSaved && dictionarySaved;
}

void Settings::SetFirstSetting() {
  panel.txtsize = QStringLiteral("12");
  panel.chkall[2] = true;
  panel.chkall[0] = false;
  panel.chkall[3] = false;
  panel.chkall[1] = false;
  panel.txttlimit = QStringLiteral("30");
  panel.chksubject[0] = true;
  panel.chksubject[1] = true;
  panel.chkall[5] = true;
  panel.chkobjective0 = true;
  panel.cboobjective = 4 - OptionsPanel::kFirstChoiceCount;
  panel.cbofont = QStringLiteral("Arial");
  updateSortingEnabled();
  // The synonym option has no control; a first run stores its first value.
  if (values.UseUnlimit.isEmpty()) values.UseUnlimit = QStringLiteral("0");
  if (values.Dictionary.isEmpty()) values.Dictionary = kDefaultDictionary;
  applyOptions();
}

void Settings::updateSortingEnabled() { panel.chksubject1Enabled = panel.chksubject[0]; }

void Settings::LoadDetail() {
  const ini::Snapshot file = ini::Snapshot::load(paths_.detailFile);
  for (const DetailKey &k : kDetailKeys)
    detail.*k.field = file.value(QString::fromLatin1(k.section), QString::fromLatin1(k.key));
}

double detailFontSize(const QString &value) {
  bool ok;
  const double size = value.trimmed().toDouble(&ok);
  return ok && size >= 1 && size <= 2048 ? size : 0;
}

Settings::DetailState Settings::checkDetail() const {
  if (!QFileInfo(paths_.detailFile).isFile()) return DetailState::Missing;
  VbColor colour;
  const bool ok = parseVbColor(detail.ListRecentForecolor, &colour) && detailFontSize(detail.ListRecentFontsize) > 0 &&
                  !detail.ListRecentFontname.trimmed().isEmpty() &&
                  parseVbColor(detail.WordListForecolor, &colour) && detailFontSize(detail.WordListFontsize) > 0 &&
                  !detail.WordListFontname.trimmed().isEmpty();
  return ok ? DetailState::Ok : DetailState::Damaged;
}

bool Settings::writeDetailDefaults(QString *error) {
  if (error) error->clear();
  QList<ini::KeyValue> keys;
  for (const DetailKey &k : kDetailKeys)
    keys.append({QString::fromLatin1(k.section), QString::fromLatin1(k.key), QString::fromLatin1(k.fallback)});
  QString why;
  return save(ini::writeKeys(paths_.detailFile, keys, &why), paths_.detailFile, why, error);
}

bool Settings::loadOrCreateDetail() {
  LoadDetail();
  switch (checkDetail()) {
    case DetailState::Ok: return true;
    case DetailState::Damaged: return false;
    case DetailState::Missing: break;
  }
  writeDetailDefaults();
  LoadDetail();
  // Where the folder cannot be written the defaults still hold for this run.
  for (const DetailKey &k : kDetailKeys)
    if ((detail.*k.field).isEmpty()) detail.*k.field = QString::fromLatin1(k.fallback);
  return true;
}
