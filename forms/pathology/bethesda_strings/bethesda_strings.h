#pragma once
// The five category strings of the Bethesda Pap smear report: fields joined by
// "|", one state or text per field. Each string has a plain value type holding
// what its screen section shows, an encoder and a decoder.

#include <QString>

#include <array>
#include <optional>

namespace lab {

inline constexpr QChar kPapFieldSeparator = u'|';
// Stored in place of a "|" typed into a text field, so the field stays one field.
inline constexpr QChar kPapSeparatorStandIn = QChar(0x00A6);  // broken bar

inline const QString kPapDefaultSpecimen = QStringLiteral("0|0|0|0");
inline const QString kPapDefaultAdequacy = QStringLiteral("1|0||0|0|0|0|0|0");
inline const QString kPapDefaultGeneralCategory = QStringLiteral("1|0|0|0|0|0|0|0||0|0|0|0|0||||0|0");
inline const QString kPapDefaultSquamous = QStringLiteral("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|");
inline const QString kPapDefaultHormonal = QStringLiteral("0||0|0|0|0|0||0|0||0|||");

// chkSpecimen 0..3: Cervical, Vaginal, Endocervical, Endometrial.
struct PapSpecimen {
    std::array<bool, 4> site{};
    bool operator==(const PapSpecimen&) const = default;
};

struct PapAdequacy {
    std::array<bool, 3> condition{};   // optCondition 0..2
    QString limitedReason;             // txtSatisfactory, kept while condition[1]
    std::array<bool, 5> unsatisfactoryReason{};  // chkUnsatisfactory, kept while condition[2]
    bool operator==(const PapAdequacy&) const = default;
};

struct PapGeneralCategory {
    std::array<bool, 3> general{};     // optGeneral 0..2
    // Benign changes, kept while general[1].
    std::array<bool, 5> infection{};   // chkBCCinfection
    QString infectionOther;            // txtBCCother, kept while infection[4]
    std::array<bool, 5> reactive{};    // chkBCCreactive
    QString reactiveOther;             // txtBCCreactive, kept while reactive[4]
    QString inflammationText;          // txtSatisfactory, kept while reactive[0]
    QString atrophyText;               // txtAtrophy, kept while reactive[1]
    // Epithelial abnormality, kept while general[2].
    std::array<bool, 2> squamousChoice{};  // optSquamos
    bool operator==(const PapGeneralCategory&) const = default;
};

struct PapSquamous {
    bool lowGrade = false;                      // chkSquamous 0
    std::array<bool, 2> lowGradeChoice{};       // optLowgrade, kept while lowGrade
    bool highGrade = false;                     // chkSquamous 1
    std::array<bool, 3> highGradeChoice{};      // optHighgrade, kept while highGrade
    bool carcinoma = false;                     // chkSquamous 2
    bool endometrialCells = false;              // chkSquamous 3
    std::array<bool, 3> endometrialChoice{};    // optEndometrial, kept while endometrialCells
    bool atypicalGlandular = false;             // chkSquamous 4
    bool adenocarcinoma = false;                // chkSquamous 5
    std::array<bool, 4> adenocarcinomaChoice{}; // optAdenocarcinoma, kept while adenocarcinoma
    bool nonEpithelial = false;                 // chkSquamous 6
    QString nonEpithelialText;                  // txtNonemn, kept while nonEpithelial
    bool operator==(const PapSquamous&) const = default;
};

struct PapHormonal {
    bool maturation = false;          // chkMaturation
    QString maturationIndex;          // kept while maturation
    std::array<bool, 3> hormonal{};   // optHormonal 0..2
    // Reasons, kept while hormonal[2].
    bool cervicalSpecimen = false;    // chkhormonaleva 0
    bool inflammation = false;        // chkhormonaleva 1
    QString inflammationText;         // kept while inflammation
    bool insufficientHistory = false; // chkhormonaleva 2
    bool other = false;               // chkhormonaleva 3
    QString otherText;                // kept while other
    bool proportionsGiven = false;    // chkHormonal
    QString parabasals;               // the three proportions, kept while proportionsGiven
    QString intermediates;
    QString superficials;
    bool operator==(const PapHormonal&) const = default;
};

// The encoders write a dependent block as its filler while its parent is not
// chosen, and a text field with "|" replaced by kPapSeparatorStandIn.
QString EncodePapSpecimen(const PapSpecimen& s);
QString EncodePapAdequacy(const PapAdequacy& a);
QString EncodePapGeneralCategory(const PapGeneralCategory& g);
QString EncodePapSquamous(const PapSquamous& s);
QString EncodePapHormonal(const PapHormonal& h);

// The decoders ignore extra fields. They give nothing for a string with too
// few fields or a non-numeric digit field (the Specimen decoder reads such a
// field as 0, as stored reports expect); any non-zero number means chosen.
std::optional<PapSpecimen> DecodePapSpecimen(const QString& stored);
std::optional<PapAdequacy> DecodePapAdequacy(const QString& stored);
std::optional<PapGeneralCategory> DecodePapGeneralCategory(const QString& stored);
std::optional<PapSquamous> DecodePapSquamous(const QString& stored);
std::optional<PapHormonal> DecodePapHormonal(const QString& stored);

}  // namespace lab
