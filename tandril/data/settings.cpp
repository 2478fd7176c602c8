#include "tandril/data/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>
#include <optional>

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

bool isMissing(const QString &text) { return text.trimmed().isEmpty(); }

// A stored switch is on for any number but 0, as Val reads it, and a
// missing key keeps it; its check box takes only a number (loadCheck).
struct StoredSwitch {
  const QString *section;
  const char *key;
  bool OptionValues::*value;
  std::optional<OptionsPanel::Box> box;  // none for the options without a control
};

using Box = OptionsPanel::Box;
const StoredSwitch kSwitches[] = {
    {&kCommon, "Reverse", &OptionValues::Reverse, Box::Reverse},
    {&kCommon, "UseTimeLimit", &OptionValues::UseTimeLimit, Box::UseTimeLimit},
    {&kCommon, "Randomize", &OptionValues::Randomize, Box::Randomize},
    {&kCommon, "UseMultimedia", &OptionValues::UseMultimedia, Box::UseMultimedia},
    {&kCommon, "IgnoreSpace", &OptionValues::IgnoreSpace, Box::IgnoreSpace},
    {&kObjective, "Feedback", &OptionValues::Feedback, Box::Feedback},
    {&kSubjective, "ShowList", &OptionValues::ShowList, Box::ShowList},
    {&kSubjective, "Sorting", &OptionValues::Sorting, Box::Sorting},
    {&kSynonym, "UseUnlimit", &OptionValues::UseUnlimit, std::nullopt},
    {&kQuestion, "RandChoice", &OptionValues::RandChoice, std::nullopt},
};

// Seconds to the nearest one, as the apply stores them from the minutes
// shown (133.7 minutes are 8021.999… s in floating point, stored as 8022).
int timeLimitOf(const QString &text) {
  const double whole = std::round(storedNumber(text));
  return OptionValues::timeLimitInRange(whole) ? static_cast<int>(whole) : OptionValues::kFirstTimeLimit;
}

int fontSizeOf(const QString &text) {
  const double points = storedNumber(text);
  return OptionValues::fontSizeInRange(points) ? static_cast<int>(points) : OptionValues::kFirstFontSize;
}

int buttonsOf(const QString &text) {
  const double n = storedNumber(text);
  return n >= OptionsPanel::kFirstChoiceCount && n <= OptionsPanel::kLastChoiceCount ? static_cast<int>(n)
                                                                                     : OptionValues::kFirstButtons;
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

bool &OptionsPanel::box(Box which) {
  switch (which) {
    case Box::Reverse: return chkall[0];
    case Box::UseTimeLimit: return chkall[1];
    case Box::Randomize: return chkall[2];
    case Box::UseMultimedia: return chkall[3];
    case Box::Pronunciation: return chkall[4];
    case Box::IgnoreSpace: return chkall[5];
    case Box::ShowList: return chksubject[0];
    case Box::Sorting: return chksubject[1];
    case Box::Feedback: break;
  }
  return chkobjective0;
}

bool OptionsPanel::checked(Box which) const { return const_cast<OptionsPanel *>(this)->box(which); }

void OptionsPanel::setChecked(Box which, bool on) {
  box(which) = on;
  updateSortingEnabled();
}

Settings::Settings(SettingsPaths paths) : paths_(std::move(paths)) {}

bool Settings::settingsFileExists() const { return QFileInfo(paths_.settingsFile).isFile(); }

void Settings::LoadSetting() {
  // One read of the file for every key.
  const ini::Snapshot file = ini::Snapshot::load(paths_.settingsFile);
  OptionValues &v = values;
  for (const StoredSwitch &k : kSwitches) {
    const QString text = file.value(*k.section, QString::fromLatin1(k.key));
    if (!isMissing(text)) v.*k.value = vbVal(text) != 0;
    if (!k.box) continue;
    bool on = panel.checked(*k.box);
    loadCheck(on, text);
    panel.setChecked(*k.box, on);
  }
  const auto common = [&file](const char *key) { return file.value(kCommon, QString::fromLatin1(key)); };
  v.Dictionary = common("Dictionary");
  v.NoteRoot = file.value(kVariable, QStringLiteral("NoteRoot"));
  serviceAddress_ = file.value(kVariable, QStringLiteral("ServiceAddress"));

  // A stored value the options panel cannot hold (a time limit of 1e308
  // seconds, 2147483648 choices, a font of 99999999 points) reads as its
  // first-run value; a missing key keeps the value and the panel as they were.
  const QString buttons = file.value(kObjective, QStringLiteral("Buttons"));
  if (!isMissing(buttons)) {
    v.Buttons = buttonsOf(buttons);
    panel.cboobjective = v.Buttons - OptionsPanel::kFirstChoiceCount;
  }

  const QString timeLimit = common("ValueTimeLimit");
  if (!isMissing(timeLimit)) v.ValueTimeLimit = timeLimitOf(timeLimit);
  panel.txttlimit = QString::number(v.ValueTimeLimit / 60.0);

  v.FontName = common("FontName");
  if (v.FontName.isEmpty()) v.FontName = QStringLiteral("Arial");
  v.FontSize = fontSizeOf(common("FontSize"));
  panel.cbofont = v.FontName;
  panel.txtsize = QString::number(v.FontSize);

  if (!QFileInfo::exists(paths_.dicurlFile)) {
    QString why;
    failures_.note(textfile::writeLines(paths_.dicurlFile, {kDefaultDictionary}, &why), paths_.dicurlFile, why);
  }
  const textfile::ReadResult dic = textfile::readLines(paths_.dicurlFile);
  if (dic.ok) v.Dictionary = dic.lines.value(0);
}

bool Settings::applyOptions(QString *error) {
  OptionValues &v = values;
  v.Reverse = panel.chkall[0];
  v.UseMultimedia = panel.chkall[3];
  v.UseTimeLimit = panel.chkall[1];
  v.pronunciation = panel.chkall[4];
  v.Randomize = panel.chkall[2];
  v.ShowList = panel.chksubject[0];
  v.Sorting = panel.chksubject[1];
  v.IgnoreSpace = panel.chkall[5];
  v.Feedback = panel.chkobjective0;
  v.RandChoice = false;

  // A negative limit would end every test at once; it is reset like 0.
  const double seconds = std::round(vbVal(panel.txttlimit) * 60.0);
  if (!OptionValues::timeLimitInRange(seconds)) {
    panel.txttlimit = QString::number(OptionValues::kFirstTimeLimit / 60);
    v.ValueTimeLimit = OptionValues::kFirstTimeLimit;
  } else {
    v.ValueTimeLimit = static_cast<int>(seconds);
  }

  if (panel.cboobjective >= 0 && panel.cboobjective <= OptionsPanel::kLastChoiceCount - OptionsPanel::kFirstChoiceCount)
    v.Buttons = panel.cboobjective + OptionsPanel::kFirstChoiceCount;

  if (!panel.cbofont.isEmpty()) v.FontName = panel.cbofont;
  // A size no font can take is stored as the first-run size.
  v.FontSize = fontSizeOf(panel.txtsize);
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
                                          {kCommon, QStringLiteral("Reverse"), bit(v.Reverse)},
                                          {kCommon, QStringLiteral("UseTimeLimit"), bit(v.UseTimeLimit)},
                                          {kCommon, QStringLiteral("ValueTimeLimit"), QString::number(v.ValueTimeLimit)},
                                          {kCommon, QStringLiteral("Randomize"), bit(v.Randomize)},
                                          {kCommon, QStringLiteral("FontName"), v.FontName},
                                          {kCommon, QStringLiteral("FontSize"), QString::number(v.FontSize)},
                                          {kCommon, QStringLiteral("UseMultimedia"), bit(v.UseMultimedia)},
                                          {kCommon, QStringLiteral("Dictionary"), v.Dictionary},
                                          {kCommon, QStringLiteral("IgnoreSpace"), bit(v.IgnoreSpace)},
                                          {kObjective, QStringLiteral("Feedback"), bit(v.Feedback)},
                                          // No number of choices stored yet is written as none.
                                          {kObjective, QStringLiteral("Buttons"), v.Buttons > 0 ? QString::number(v.Buttons) : QString()},
                                          {kSubjective, QStringLiteral("ShowList"), bit(v.ShowList)},
                                          {kSubjective, QStringLiteral("Sorting"), bit(v.Sorting)},
                                          {kSynonym, QStringLiteral("UseUnlimit"), bit(v.UseUnlimit)},
                                          {kQuestion, QStringLiteral("RandChoice"), bit(v.RandChoice)},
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
  panel.updateSortingEnabled();
  // The synonym option has no control: it keeps what was read, off at first.
  if (values.Dictionary.isEmpty()) values.Dictionary = kDefaultDictionary;
  applyOptions();
}

void Settings::LoadDetail() {
  const ini::Snapshot file = ini::Snapshot::load(paths_.detailFile);
  for (const DetailKey &k : kDetailKeys)
    detail.*k.field = file.value(QString::fromLatin1(k.section), QString::fromLatin1(k.key));
  const QString review = QStringLiteral("Review");
  detail.RequestedRetention = file.value(review, QStringLiteral("RequestedRetention"));
  detail.NewPerDay = file.value(review, QStringLiteral("NewPerDay"));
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
