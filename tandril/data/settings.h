#pragma once
// The main program's settings file, detail file and dictionary address file,
// the option values held while running, and the options panel they fill.

#include <QString>
#include <QStringList>

#include "tandril/data/writefailures.h"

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
// The text boxes hold the text as typed: it is read as a number on apply.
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

  // Every check box of the panel, named for the option it sets.
  enum class Box {
    Reverse,        // chkall(0)
    UseTimeLimit,   // chkall(1)
    Randomize,      // chkall(2)
    UseMultimedia,  // chkall(3)
    Pronunciation,  // chkall(4)
    IgnoreSpace,    // chkall(5)
    ShowList,       // chksubject(0)
    Sorting,        // chksubject(1)
    Feedback,       // chkobjective(0)
  };
  bool checked(Box box) const;
  // Ticks or clears a box; the sorting box follows the list box.
  void setChecked(Box box, bool on);
  void updateSortingEnabled() { chksubject1Enabled = chksubject[0]; }

  static constexpr int kFirstChoiceCount = 2;  // item 0 is "2"
  static constexpr int kLastChoiceCount = 8;
  static QStringList choiceItems();  // "2" to "8"

 private:
  bool &box(Box which);
};

// The options while running, as switches and numbers; they become text only
// in the settings file. The member names are the stored keys' names.
struct OptionValues {
  // First-run values; a stored value outside what the options panel can
  // hold reads as its first-run value, like 0 does.
  static constexpr int kFirstTimeLimit = 1800;  // seconds
  static constexpr int kMaxTimeLimit = 20000;
  static constexpr int kFirstButtons = 4;
  static constexpr int kFirstFontSize = 12;
  static constexpr int kMaxFontSize = 72;
  static bool timeLimitInRange(double seconds) { return seconds > 0 && seconds <= kMaxTimeLimit; }
  static bool fontSizeInRange(double points) { return points >= 1 && points <= kMaxFontSize; }

  bool Reverse = false, UseTimeLimit = false, Randomize = false, UseMultimedia = false, IgnoreSpace = false,
       Feedback = false, ShowList = false, Sorting = false, UseUnlimit = false, RandChoice = false;
  int ValueTimeLimit = kFirstTimeLimit;  // seconds, 1..kMaxTimeLimit
  int Buttons = 0;                       // choices, 2..8; 0 while none is stored
  int FontSize = kFirstFontSize;         // points, 1..kMaxFontSize
  QString FontName, Dictionary, NoteRoot;
  bool pronunciation = false;  // this run's only, never stored
};

// Detail values (text), edited by hand in the detail file.
struct DetailValues {
  QString SaveEachResult, ClipForecolor, ClipFontsize, Frontpage, ListRecentFontname, ListRecentForecolor,
      ListRecentFontsize, WordListFontname, WordListForecolor, WordListFontsize, WordFontname, WordForecolor,
      WordFontsize, MeaningFontname, MeaningForecolor, MeaningFontsize, SmileSize, SmileInterval, ButtonColor;
  // Section "Review": the learning history's tuning. Read when present and
  // never written by the repair, so an older detail file stays as it is.
  QString RequestedRetention, NewPerDay;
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
  // The online services' document address (section "Variable"), read with
  // the options; never written by the program.
  const QString &serviceAddress() const { return serviceAddress_; }

  // Failed saves of these files, told once per file.
  WriteFailures &writeFailures() { return failures_; }

  // Reads the settings file into the values and the panel; creates dicurl.oti
  // when missing and takes the dictionary address from it.
  void LoadSetting();
  // Panel to values, time limit checked, then saveSettings.
  bool applyOptions(QString *error = nullptr);
  // False, with the message naming the file and the reason, when a file
  // could not be written; the values stay as they are for the run.
  bool saveSettings(QString *error = nullptr);
  // Puts the panel to its first-run state, then applies.
  void SetFirstSetting();

  void LoadDetail();
  enum class DetailState { Ok, Missing, Damaged };
  // The damage check of the list fonts and colours.
  DetailState checkDetail() const;
  bool writeDetailDefaults(QString *error = nullptr);
  // A missing detail file is written with its defaults and read; returns
  // false only for a present but damaged one.
  bool loadOrCreateDetail();

 private:
  bool save(bool ok, const QString &path, const QString &reason, QString *error);

  SettingsPaths paths_;
  WriteFailures failures_;
  QString serviceAddress_;
};

// The font size a list would take from a detail value, or 0 when refused.
double detailFontSize(const QString &value);
