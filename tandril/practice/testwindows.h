#pragma once
// The factories the main window registers for the test windows.

#include "tandril/host/studyhost.h"

// StudyKind::Subjective: test_subject.
QWidget *makeSubjectiveTest(const StudyContext &context);
// StudyKind::Synonym: test_syn.
QWidget *makeSynonymTest(const StudyContext &context);
