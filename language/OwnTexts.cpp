/*
 * Holds every OwnText message once, each row pairing an enumerator with its English and its French
 * wording, and hands them out by enumerator and language. The rows live in one constexpr array
 * whose length std::to_array takes from the number of initialisers, so the table's size follows
 * whatever rows are written rather than a stated count. A compile-time check ties that array to
 * the enumeration, and the two functions below read from it: ownText picks one wording through
 * bilingualText, and ownTexts exposes the whole table. The placeholders "%1", "%2" are left in the
 * texts as they are, for callers to fill in after choosing the language.
 */
#include "language/OwnTexts.h"

namespace halvex {
namespace {

// In the order of the enumeration.
constexpr auto kOwnTexts = std::to_array<BilingualText<OwnText>>({
    {OwnText::NoPrinter, "No printer is installed. Choose the preview or a PDF file instead.",
     "Aucune imprimante n'est installée. Choisissez plutôt l'aperçu ou un fichier PDF."},
    {OwnText::PrinterFailed, "The printer %1 could not print the sheet.",
     "L'imprimante %1 n'a pas pu imprimer la feuille."},
    {OwnText::PrintingCancelled, "Printing was cancelled: nothing was sent to the printer.",
     "Impression annulée : rien n'a été envoyé à l'imprimante."},
    {OwnText::PrintingStopped, "Printing was stopped; the pages already sent may still be printed.",
     "Impression arrêtée ; les pages déjà envoyées peuvent encore être imprimées."},
    {OwnText::PrintingMissing, "Printing is not available: its module %1 could not be loaded (%2).",
     "L'impression n'est pas disponible : son module %1 n'a pas pu être chargé (%2)."},
    {OwnText::CannotWrite, "Cannot write %1: %2", "Impossible d'écrire %1 : %2"},
    {OwnText::NotARegularFile, "it is not a regular file", "ce n'est pas un fichier ordinaire"},
    {OwnText::PagesNotDrawn, "the pages could not be drawn", "les pages n'ont pas pu être dessinées"},
    {OwnText::WritingCancelled, "Writing was cancelled: %1 was not written.",
     "Écriture annulée : %1 n'a pas été écrit."},
    {OwnText::NameThePdf, "Please name the PDF file to write.", "Veuillez nommer le fichier PDF à écrire."},
    {OwnText::ReplaceFile, "%1 already exists. Do you want to replace it?",
     "%1 existe déjà. Voulez-vous le remplacer ?"},
    {OwnText::PrintCount, "Number of ABGs to print", "Nombre de gaz du sang à imprimer"},
    {OwnText::PrintButton, "Print", "Imprimer"},
    {OwnText::SuccessGauge, "Success rate", "Taux de succès"},
    {OwnText::PhDecimals, "Decimals of pH", "Décimales du pH"},
    {OwnText::PaCO2Decimals, "Decimals of PaCO2", "Décimales de la PaCO2"},
    {OwnText::PaO2Decimals, "Decimals of PaO2", "Décimales de la PaO2"},
    {OwnText::HCO3Decimals, "Decimals of HCO3", "Décimales des HCO3"},
    {OwnText::TeacherCorrect, "Correct: this is %1.", "Correct : c'est bien « %1 »."},
    {OwnText::TeacherIncorrect, "Incorrect: this is %1; you ticked %2.",
     "Incorrect : c'était « %1 » ; vous avez coché « %2 »."},
    {OwnText::TeacherFailed, "Incorrect: no sample could be made; you ticked %1.",
     "Incorrect : aucun cas n'a pu être produit ; vous avez coché « %1 »."},
    {OwnText::ExplanationTitle, "Explanation", "Explication"},
    {OwnText::StepByStep, "Step by step", "Pas à pas"},
    {OwnText::TeachingNotes, "Teaching notes", "Notes d'enseignement"},
    {OwnText::NothingYet, "Nothing analyzed yet: the explanation of the next Analyze will be shown here.",
     "Rien n'a encore été analysé : l'explication de la prochaine analyse s'affichera ici."},
    {OwnText::Why, "Why?", "Pourquoi ?"},
    {OwnText::WhyHint, "Why this assessment? Opens its explanation",
     "Pourquoi cette évaluation ? Ouvre son explication"},
    {OwnText::ExplainAnswers, "Explain the answers", "Expliquer les réponses"},
    {OwnText::Review, "Review", "Révision"},
    {OwnText::WrongOnly, "Wrong answers only", "Seulement les erreurs"},
    {OwnText::LoadAnswer, "Load into the fields", "Charger dans les champs"},
    {OwnText::SaveReview, "Save as CSV...", "Enregistrer en CSV..."},
    {OwnText::SaveReviewTitle, "Save the session as CSV", "Enregistrer la séance en CSV"},
    {OwnText::CsvFiles, "CSV files (*.csv)", "Fichiers CSV (*.csv)"},
    {OwnText::PracticeWeak, "Practise weak categories", "S'exercer sur les catégories faibles"},
    {OwnText::RealisticCases, "Realistic cases", "Cas réalistes"},
    {OwnText::PracticeFocus, "Practising weak categories: new cases favour %1; the others count once.",
     "Exercice sur les catégories faibles : les nouveaux cas privilégient %1 ; les autres comptent une fois."},
    {OwnText::PracticeWeight, "%1 ×%2", "%1 ×%2"},
    {OwnText::PracticeNotMet, "the %1 categories not met yet ×2", "les %1 catégories pas encore rencontrées ×2"},
    {OwnText::PracticeNothingFavoured, "Practising weak categories: no category is favoured now; each counts once.",
     "Exercice sur les catégories faibles : aucune catégorie n'est privilégiée pour l'instant ; chacune compte une "
     "fois."},
    {OwnText::ListAnd, "%1 and %2", "%1 et %2"},
    {OwnText::WrongOnlyHint, "Lists only the wrong answers; Save as CSV still saves the whole session",
     "N'affiche que les erreurs ; l'enregistrement en CSV garde toujours toute la séance"},
    {OwnText::SaveReviewHint, "Saves every answer of the session as CSV, whatever the list shows",
     "Enregistre en CSV toutes les réponses de la séance, quoi que la liste affiche"},
    {OwnText::ReviewSaved, "The whole session was saved in %1.", "Toute la séance a été enregistrée dans %1."},
    {OwnText::CannotOpenAddress, "No program of this desktop could open %1.",
     "Aucun programme de ce bureau n'a pu ouvrir %1."},
    {OwnText::SettingsNotSaved,
     "Halvex cannot save its settings: %1 cannot be written (its folder may be read-only, or the disk full). The "
     "choices made now will be lost when Halvex closes.",
     "Halvex ne peut pas enregistrer ses réglages : %1 ne peut pas être écrit (son dossier est peut-être en lecture "
     "seule, ou le disque plein). Les choix faits maintenant seront perdus à la fermeture de Halvex."},
    {OwnText::SettingsNotAFile,
     "Halvex did not read its settings file %1: it is not a regular file (a folder, a pipe, a device, or a link to "
     "one of those or to nothing). It was left as it is; the choices made now will be lost when Halvex closes.",
     "Halvex n'a pas lu son fichier de réglages %1 : ce n'est pas un fichier ordinaire (un dossier, un tube, un "
     "périphérique, ou un lien vers l'un d'eux ou vers rien). Il a été laissé tel quel ; les choix faits maintenant "
     "seront perdus à la fermeture de Halvex."},
    {OwnText::SettingsTooLarge,
     "Halvex did not read its settings file %1: it is larger than 1 MiB, more than Halvex ever writes. It was left as "
     "it is; the choices made now will be lost when Halvex closes.",
     "Halvex n'a pas lu son fichier de réglages %1 : il dépasse 1 Mio, plus que Halvex n'en écrit jamais. Il a été "
     "laissé tel quel ; les choix faits maintenant seront perdus à la fermeture de Halvex."},
    {OwnText::SettingsWouldBeTooLarge,
     "Halvex did not save its settings: %1 would grow beyond 1 MiB, and Halvex would not read it at its next start. It "
     "was left as it is; the choices made now will be lost when Halvex closes.",
     "Halvex n'a pas enregistré ses réglages : %1 dépasserait 1 Mio, et Halvex ne le lirait pas à son prochain "
     "démarrage. Il a été laissé tel quel ; les choix faits maintenant seront perdus à la fermeture de Halvex."},
    {OwnText::SettingsLockNotAFile,
     "Halvex cannot save its settings: their lock %1 is not a regular file (a folder, a pipe, a device or a link). It "
     "was left as it is; the choices made now will be lost when Halvex closes.",
     "Halvex ne peut pas enregistrer ses réglages : leur verrou %1 n'est pas un fichier ordinaire (un dossier, un "
     "tube, un périphérique ou un lien). Il a été laissé tel quel ; les choix faits maintenant seront perdus à la "
     "fermeture de Halvex."},
    {OwnText::SettingsLocked,
     "Halvex cannot save its settings now: their lock %1 is held by another program. Halvex keeps the choices made "
     "and tries again each time it saves them.",
     "Halvex ne peut pas enregistrer ses réglages pour l'instant : leur verrou %1 est tenu par un autre programme. "
     "Halvex garde les choix faits et réessaie à chaque enregistrement."},
    {OwnText::NoAnswerYet, "No answer scored yet: tick a category, then Analyze.",
     "Aucune réponse notée : cochez une catégorie, puis Analysez."},
    {OwnText::AlreadyScored, "Already scored: only the first answer to a case counts.",
     "Déjà noté : seule la première réponse à un cas compte."},
    {OwnText::AnswerCorrect, "Correct", "Correct"},
    {OwnText::AnswerIncorrect, "Incorrect", "Incorrect"},
    {OwnText::ClearDescription, "Clear the current ABGs", "Efface les gaz du sang en cours"},
    {OwnText::GenerateDescription, "Generate new random ABG", "Génère un nouveau gaz du sang au hasard"},
    {OwnText::AnalyzeDescription, "Analyze current ABG", "Analyse le gaz du sang en cours"},
    {OwnText::PrintDescription, "Prints the selected number of ABGs", "Imprime le nombre choisi de gaz du sang"},
    {OwnText::NormalValuesDescription, "Show normal ABG values", "Affiche les valeurs normales des gaz du sang"},
    {OwnText::ElectrolyteOutOfRange, "%1 is out of range!  Range: %2 to %3 %4",
     "%1 hors des limites ! Valeurs : %2 à %3 %4"},
    {OwnText::Albumin, "Albumin", "Albumine"},
    {OwnText::ElectrolytesTitle, "Electrolytes", "Électrolytes"},
    {OwnText::SodiumCaption, "Na (mEq/L)", "Na (mEq/L)"},
    {OwnText::ChlorideCaption, "Cl (mEq/L)", "Cl (mEq/L)"},
    {OwnText::AlbuminUnitName, "Albumin unit", "Unité de l'albumine"},
    {OwnText::ClearElectrolytes, "Clear e&lectrolytes", "Effacer les é&lectrolytes"},
    {OwnText::AnionGapReading, "Anion gap", "Trou anionique"},
    {OwnText::GapNeedsSodiumAndChloride, "Type Na and Cl (and the albumin), then Analyze, to read the anion gap.",
     "Saisissez Na et Cl (et l'albumine), puis analysez, pour lire le trou anionique."},
    {OwnText::WithElectrolytes, "With electrolytes", "Avec électrolytes"},
    {OwnText::NewCase, "New case: %1", "Nouveau cas : %1"},
    {OwnText::CaseLoaded, "Case loaded into the fields: %1", "Cas chargé dans les champs : %1"},
    {OwnText::PreviewPage, "Page %1 of %2", "Page %1 sur %2"},
    {OwnText::FieldEmpty, "empty", "vide"},
    {OwnText::FieldReadOnly, "read only", "lecture seule"},
    {OwnText::GapNothingYet,
     "The anion gap of the next Analyze will be read here: type Na and Cl (and the albumin), then Analyze.",
     "Le trou anionique de la prochaine analyse sera lu ici : saisissez Na et Cl (et l'albumine), puis analysez."},
    {OwnText::HelpTitle, "Halvex Help", "Aide de Halvex"},
    {OwnText::HelpContents, "Contents", "Sommaire"},
    {OwnText::HelpText, "Help text", "Texte de l'aide"},
    {OwnText::HelpCannotBeShown, "The help cannot be shown", "L'aide ne peut pas être affichée"},
    {OwnText::HelpMissing, "The help file %1 is missing.", "Le fichier d'aide %1 est introuvable."},
    {OwnText::HelpUnreadable, "The help file %1 cannot be read: %2.", "Le fichier d'aide %1 ne peut pas être lu : %2."},
    {OwnText::HelpReinstall, "Please re-install Halvex to restore it.",
     "Veuillez réinstaller Halvex pour le rétablir."},
    {OwnText::SheetTitle, "Halvex exercise sheet", "Halvex : feuille d'exercices"},
    {OwnText::OxygenationAnswer, "Oxygenation: %1", "Oxygénation : %1"},
    {OwnText::SheetModuleMissing, "The exercise sheet cannot be drawn: its module %1 could not be loaded (%2).",
     "La feuille d'exercices ne peut pas être dessinée : son module %1 n'a pas pu être chargé (%2)."},
    {OwnText::ExportQuestions, "Export questions…", "Exporter des questions…"},
    {OwnText::ExportQuestionsHint, "Writes generated cases as questions for a learning platform (Moodle XML or GIFT)",
     "Écrit des cas générés en questions pour une plateforme d'apprentissage (Moodle XML ou GIFT)"},
    {OwnText::ExportQuestionsTitle, "Export questions", "Exporter des questions"},
    {OwnText::QuestionCases, "&Number of cases:", "&Nombre de cas :"},
    {OwnText::QuestionFormatLabel, "&Format:", "&Format :"},
    {OwnText::QuestionAnswersLabel, "&Answers:", "&Réponses :"},
    {OwnText::AnswersByCategory, "Category", "Catégorie"},
    {OwnText::AnswersByComponents, "Disorders and compensation", "Troubles et compensation"},
    {OwnText::WithExplanations, "With explanations", "Avec explications"},
    {OwnText::DialogOk, "OK", "OK"},
    {OwnText::DialogCancel, "Cancel", "Annuler"},
    {OwnText::MoodleXmlFiles, "Moodle XML files (*.xml)", "Fichiers Moodle XML (*.xml)"},
    {OwnText::GiftFiles, "GIFT files (*.txt *.gift)", "Fichiers GIFT (*.txt *.gift)"},
    {OwnText::QuestionsWritten, "Questions written: %1, in %2.", "Questions écrites : %1, dans %2."},
    {OwnText::ProgressRenamedAside,
     "The progress history %1 could not be read: it was moved to %2 and a new history was started.",
     "L'historique de progression %1 n'a pas pu être lu : il a été déplacé vers %2 et un nouvel historique a été "
     "commencé."},
    {OwnText::ProgressNewerVersion,
     "The progress history %1 was written by a newer version of Halvex: it can be read, but answers are not "
     "recorded in it.",
     "L'historique de progression %1 a été écrit par une version plus récente de Halvex : il peut être lu, mais les "
     "réponses n'y sont pas enregistrées."},
    {OwnText::ProgressNotAFile, "The progress history %1 is not a regular file: answers are not recorded.",
     "L'historique de progression %1 n'est pas un fichier ordinaire : les réponses ne sont pas enregistrées."},
    {OwnText::ProgressUnavailable, "The progress history %1 cannot be opened (%2): answers are not recorded.",
     "L'historique de progression %1 ne peut pas être ouvert (%2) : les réponses ne sont pas enregistrées."},
    {OwnText::ProgressNotRecorded,
     "The answer could not be recorded in the progress history %1 (%2): nothing of it was kept.",
     "La réponse n'a pas pu être enregistrée dans l'historique de progression %1 (%2) : rien n'en a été gardé."},
    {OwnText::ProgressNotForgotten, "The progress history %1 could not be cleared (%2): it is unchanged.",
     "L'historique de progression %1 n'a pas pu être effacé (%2) : il est inchangé."},
});

// The build fails unless holdsEveryText accepts the table, with the message naming the rule it is
// meant to keep: one row per text, in OwnText's order. A new enumerator therefore needs its row
// written at the same position as in the enumeration, before Count, which has no row. Because the
// array's length comes from its initialisers, a forgotten or extra row changes that length instead
// of leaving an empty or unused slot. An enumerator moved in the enumeration but not in the table
// leaves a row out of place.
static_assert(holdsEveryText(kOwnTexts), "one row a text, in the order of OwnText");

} // namespace

// Goes through ownTexts() rather than the array itself, so this lookup and any caller walking the
// span read the same rows in the same order. The returned view points into a table with static
// storage duration, so it stays usable after the call, whatever language text was passed.
std::string_view ownText(OwnText text, std::string_view language)
{
    // Which of the row's two wordings comes back, and how the language text is compared, is
    // decided by bilingualText; this function adds no rule of its own to that choice.
    return bilingualText(ownTexts(), text, language);
}

// Gives callers every row at once, for instance to go through all texts in enumeration order,
// without copying the table; the span is read-only and never has a row for Count.
std::span<const BilingualText<OwnText>> ownTexts()
{
    // The std::array converts to the span implicitly, so the span's length is the array's length
    // and grows with each row added above, with no count kept by hand here.
    return kOwnTexts;
}

} // namespace halvex
