#pragma once
// The main program's settings file, detail file and dictionary address file,
// the option values held while running, and the options panel they fill.

#include <QString>
#include <QStringList>

// Files of the user settings folder.
struct SettingsPaths {
  QString folder;        // the user settings folder
  QString settingsFile;  // qlpsetting.ini
  QString detailFile;    // qlpdetail.ini
  QString dicurlFile;    // dicurl.oti
  QString recentFile;    // recent.oti
  QString noteFile;      // note.oti
  QString tempDownload;  // temp.qll

  // The folder under the given documents folder.
  static SettingsPaths inDocuments(const QString &documents);
  // The user's documents folder.
  static QString documentsFolder();
  // The default word-book folder under the given documents folder.
  static QString defaultNoteRoot(const QString &documents);
};

// The options panel's controls as plain values; the main window mirrors them.
struct OptionsPanel {
  // chkall(0..5): reverse, timer, shuffle, multimedia, pronunciation, ignore spaces.
  bool chkall[6] = {false, false, false, false, false, false};
  QString txttlimit;          // minutes
  int cboobjective = -1;      // index of the selected item "2".."8"; -1 none
  QString cbofont;            // font name
  QString txtsize;            // font size
  bool chksubject[2] = {false, false};  // word list shown, sorted descending
  bool chksubject1Enabled = false;      // the sorting box, enabled with the list box
  bool chkobjective0 = false;           // show the previous answer

  static constexpr int kFirstChoiceCount = 2;  // item 0 is "2"
  static constexpr int kLastChoiceCount = 8;
  static QStringList choiceItems();  // "2" to "8"
};

// Option values as stored (text), plus the pronunciation option of this run.
struct OptionValues {
  QString Reverse, UseTimeLimit, ValueTimeLimit, Randomize, FontName, FontSize, UseMultimedia, Dictionary,
      IgnoreSpace, Feedback, Buttons, ShowList, Sorting, UseUnlimit, RandChoice, NoteRoot;
  bool pronunciation = false;

  static bool on(const QString &value);  // a stored "1"
  int timeLimitSeconds() const;
  int buttons() const;
  int fontSize() const;
};

// Detail values (text), edited by hand in the detail file.
struct DetailValues {
  QString SaveEachResult, ClipForecolor, ClipFontsize, Frontpage, ListRecentFontname, ListRecentForecolor,
      ListRecentFontsize, WordListFontname, WordListForecolor, WordListFontsize, WordFontname, WordForecolor,
      WordFontsize, MeaningFontname, MeaningForecolor, MeaningFontsize, SmileSize, SmileInterval, ButtonColor;
};

class Settings {
 public:
  static const QString kDefaultDictionary;  // ends in "query="

  explicit Settings(SettingsPaths paths);

  const SettingsPaths &paths() const { return paths_; }
  OptionsPanel panel;
  OptionValues values;
  DetailValues detail;

  bool settingsFileExists() const;

  // Reads the settings file into the values and the panel; creates dicurl.oti
  // when missing and takes the dictionary address from it.
  void LoadSetting();
  // Panel to values, time limit checked, then saveSettings.
  void applyOptions();
  void saveSettings();
  // Puts the panel to its first-run state, then applies.
  void SetFirstSetting();
  // Re-evaluates the sorting box after either subjective box changed.
  void updateSortingEnabled();

  void LoadDetail();
  enum class DetailState { Ok, Missing, Damaged };
  // The damage check of the list fonts and colours.
  DetailState checkDetail() const;
  void writeDetailDefaults();
  // A missing detail file is written with its defaults and read; returns
  // false only for a present but damaged one.
  bool loadOrCreateDetail();

 private:
  SettingsPaths paths_;
};

// The font size a list would take from a detail value, or 0 when refused.
double detailFontSize(const QString &value);
