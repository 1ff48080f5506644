#pragma once

// The printed exercise sheet: a listing of generated blood gases with an empty
// answer column, then, from a new page, their categories as the answers. It
// owns the two lists the report reads: the samples (bound as "dscABGList") and
// the answers (bound as "dscABGResuults").

#include "engine/AbgCategory.h"
#include "report/DataTable.h"
#include "report/Report.h"

#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QString>

#include <string_view>
#include <utility>
#include <vector>

namespace halvex {
class RandomSource;
class TABG;
struct Presentation;
} // namespace halvex

class QLocale;

// What a sheet holds besides its blood gases, and its paper.
struct SheetOptions {
    // Each answer with its reason and the oxygenation grade of the PaO2 as printed.
    bool explained = false;
    // Na, Cl and albumin (g/L) that fit each case, drawn after the series (the
    // same blood gases as without them), and the anion gap under each answer.
    bool electrolytes = false;
    // Values that fit together, drawn as Generate draws them with "Realistic cases".
    bool realistic = false;
    QPageSize::PageSizeId paper = QPageSize::Letter;
};

// The paper of a locale: Letter in the United States and Canada, A4 elsewhere.
QPageSize::PageSizeId localePaper(const QLocale &locale);

class ExerciseSheet {
public:
    // The logo and the web-site address printed at the top of each listing page.
    ExerciseSheet(QImage logo, QString website);

    const DataTable &tblABGList() const { return m_samples; }
    const DataTable &tblABGResults() const { return m_answers; }
    const QHash<QString, QString> &parameters() const { return m_parameters; }

    // Empties both lists, sets the pressure formats and captions for the unit,
    // and generates `count` blood gases (variants 1 to 28, the random source
    // seeded once for the series) with their answers in the language, as the
    // options say; the report's title is in the language too.
    void fill(halvex::TABG &abg, int count, const halvex::Presentation &presentation, const SheetOptions &options = {});

    // The report over the two lists as they stand.
    Report report() const;

private:
    // Electrolytes drawn for each case (its HCO3 and category), and its gap under its answer.
    void addElectrolytes(halvex::RandomSource &random, const std::vector<std::pair<double, halvex::AbgCategory>> &cases,
                         std::string_view language);

    QImage m_logo;
    QString m_website;
    SheetOptions m_options;
    QString m_title;
    DataTable m_samples;
    DataTable m_answers;
    QHash<QString, QString> m_parameters;
};
