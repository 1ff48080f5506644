#pragma once

// Halvex's own texts, in English and in French, beyond the design's messages
// and captions: what the program says about printing and files, the names it
// gives its controls for screen readers, the pages around the explanation.
// "%1", "%2"... stand for what the caller fills in.

#include "language/BilingualText.h"

#include <span>
#include <string_view>

namespace halvex {

enum class OwnText {
    NoPrinter,
    PrinterFailed,     // %1 the printer
    PrintingCancelled, // and nothing went out
    PrintingStopped,   // but what was painted may still go out
    PrintingMissing,   // %1 the printing module, %2 why it could not be loaded
    CannotWrite,       // %1 the file, %2 why
    NotARegularFile,   // why a target is refused
    PagesNotDrawn,     // why a PDF was not written
    WritingCancelled,  // %1 the file
    NameThePdf,
    ReplaceFile, // %1 the file
    PrintCount,  // accessible names from here
    PrintButton,
    SuccessGauge,
    PhDecimals,
    PaCO2Decimals,
    PaO2Decimals,
    HCO3Decimals,
    TeacherCorrect,   // %1 the generated category
    TeacherIncorrect, // %1 the generated category, %2 the ticked one
    TeacherFailed,    // %1 the ticked category
    ExplanationTitle,
    StepByStep,
    TeachingNotes,
    NothingYet,
    Why,
    WhyHint,
    ExplainAnswers,
    Review,
    WrongOnly,
    LoadAnswer,
    SaveReview,
    SaveReviewTitle,
    CsvFiles,
    PracticeWeak,
    RealisticCases,
    PracticeFocus,  // %1 what new cases favour
    PracticeWeight, // %1 a category, %2 its weight
    PracticeNotMet, // %1 how many categories
    PracticeNothingFavoured,
    ListAnd, // %1 the list so far, %2 its last item
    WrongOnlyHint,
    SaveReviewHint,
    ReviewSaved,             // %1 the file
    CannotOpenAddress,       // %1 the address
    SettingsNotSaved,        // %1 the settings file
    SettingsNotAFile,        // %1 the settings file
    SettingsTooLarge,        // %1 the settings file
    SettingsWouldBeTooLarge, // %1 the settings file
    SettingsLockNotAFile,    // %1 its lock
    SettingsLocked,          // %1 its lock
    NoAnswerYet,
    AlreadyScored, // a later answer to a case already scored
    AnswerCorrect,
    AnswerIncorrect,
    ClearDescription, // screen-reader descriptions from here; the English ones are the status-line hints
    GenerateDescription,
    AnalyzeDescription,
    PrintDescription,
    NormalValuesDescription,
    ElectrolyteOutOfRange, // %1 the field, %2 and %3 its limits, %4 their unit
    Albumin,
    ElectrolytesTitle,
    SodiumCaption,
    ChlorideCaption,
    AlbuminUnitName,
    ClearElectrolytes,
    AnionGapReading,
    GapNeedsSodiumAndChloride,
    WithElectrolytes,
    NewCase,     // news for a screen reader from here; %1 the values as the fields show them
    CaseLoaded,  // %1 the values as the fields show them
    PreviewPage, // %1 the page shown, %2 the pages
    FieldEmpty,  // a numeric field's states, as a screen reader hears them after its name or in its description
    FieldReadOnly,
    GapNothingYet, // the electrolytes page before an Analyze, or once cleared
    HelpTitle,     // the help window from here
    HelpContents,
    HelpText,
    HelpCannotBeShown,
    HelpMissing,    // %1 the book's file
    HelpUnreadable, // %1 the book's file, %2 why
    HelpReinstall,
    SheetTitle,         // the exercise sheet's document title
    OxygenationAnswer,  // %1 the oxygenation grade, under an answer of the sheet
    SheetModuleMissing, // %1 halvex-cli's sheet module, %2 why it could not be loaded
    ExportQuestions,    // the print page's question export from here: its button
    ExportQuestionsHint,
    ExportQuestionsTitle, // its dialog, and the file dialog after it
    QuestionCases,        // the dialog's labels, with their mnemonics
    QuestionFormatLabel,
    QuestionAnswersLabel,
    AnswersByCategory, // the answer styles
    AnswersByComponents,
    WithExplanations,
    DialogOk,
    DialogCancel,
    MoodleXmlFiles, // the file dialog's filters
    GiftFiles,
    QuestionsWritten,     // %1 how many questions, %2 the file
    ProgressRenamedAside, // the progress history from here; %1 its file, %2 where the old one went
    ProgressNewerVersion, // %1 its file
    ProgressNotAFile,     // %1 its file
    ProgressUnavailable,  // %1 its file, %2 why
    ProgressNotRecorded,  // %1 its file, %2 why
    ProgressNotForgotten, // %1 its file, %2 why
    Count,                // not a text: how many there are
};

// The text in French when the language is French (in any letter case), in English otherwise.
std::string_view ownText(OwnText text, std::string_view language);
// Every own text, in the order of OwnText.
std::span<const BilingualText<OwnText>> ownTexts();

} // namespace halvex
