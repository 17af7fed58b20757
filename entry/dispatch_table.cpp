/*
 * Maps a request's two format codes to the class name of the result form that shows it. The rules
 * are rows of a table built once, and chooseForm takes the first row that fits. The class names
 * are plain text here; nothing in this code checks that such a class is registered.
 */
#include "entry/dispatch_table.h"

namespace lab {

namespace {

DispatchRow row(const char* formType, QStringList valueTypes, const char* formClass,
                bool shared = false) {
    return {QString::fromLatin1(formType), std::move(valueTypes), QString::fromLatin1(formClass),
            shared, false};
}

// An empty list of value types makes the row match on the form type alone.
DispatchRow any(const char* formType, const char* formClass) {
    return row(formType, {}, formClass);
}

}  // namespace

const std::vector<DispatchRow>& dispatchTable() {
    // Built on the first call and then shared; initialisation of a local static is thread-safe,
    // and the table is const afterwards.
    static const std::vector<DispatchRow> table = [] {
        std::vector<DispatchRow> t = {
            row("H", {"0", "1"}, "frmAPTT"),
            row("H", {"B"}, "frmStone"),
            row("H", {"U"}, "frmUrinalysis"),
            row("H", {"H"}, "frmHistopath"),
            row("H", {"P"}, "frmBethesda"),
            row("H", {"W"}, "frmNVExams"),
            row("H", {"R"}, "frmABG"),
            row("H", {"S"}, "frmStool"),
            row("H", {"L"}, "frmBodyFluid"),
            row("H", {"T"}, "frmtyphidot", true),
            row("H", {"E", "O"}, "frmFecalysis"),
            row("H", {"F"}, "frmSemenAnalysis"),
            row("H", {"K"}, "frmGramStain"),
            row("H", {"X"}, "frmNormalRange"),
            row("H", {"Y"}, "frmANAPanel"),
            row("H", {"4"}, "frmAfb"),
            row("H", {"8"}, "frmAPAS"),
            row("P", {"5", "D", "I"}, "frmWithCutOff"),
            row("P", {"2", "3", "6"}, "frmNVExams"),
            row("P", {"1", "7", "8", "B"}, "frmWithNormalValues"),
            any("D", "frmWithCutOff"),
            row("J", {"1"}, "frmMicrobiology"),
        };
        DispatchRow cs = row("J", {"1"}, "frmCS");
        // Turns the list round: J with 1 opens frmMicrobiology by the row above, and J with any
        // other value type, even an empty one, opens frmCS.
        cs.exceptValueTypes = true;
        t.push_back(cs);
        for (const char* f : {"2", "3", "6", "9"}) t.push_back(any(f, "frmNVExams"));
        t.push_back(any("4", "frmSpecificFormat"));
        for (const char* f : {"1", "7", "8", "B"}) t.push_back(any(f, "frmWithNormalValues"));
        for (const char* f : {"5", "W", "I"}) t.push_back(any(f, "frmWithCutOff"));
        t.push_back(row("X", {"1", "2"}, "frmCrossmatching"));
        t.push_back(any("Q", "frmTB"));
        t.push_back(any("Z", "frmMyFormat"));
        return t;
    }();
    return table;
}

// P with 2 passes over the H rows, fails the P row for 5, D and I, and matches the next one,
// giving frmNVExams. X with 3 matches nothing and gives no form. As the table stands no pair fits
// two rows, but a row without value types would hide later rows of the same form type.
std::optional<FormChoice> chooseForm(const QString& formType, const QString& valueType) {
    for (const DispatchRow& r : dispatchTable()) {
        if (r.formType != formType) continue;
        const bool listed = r.valueTypes.contains(valueType, Qt::CaseSensitive);
        const bool matches = r.valueTypes.isEmpty() || (r.exceptValueTypes ? !listed : listed);
        if (matches) return FormChoice{r.formClass, r.shared};
    }
    return std::nullopt;
}

QStringList dispatchFormClasses() {
    QStringList names;
    for (const DispatchRow& r : dispatchTable())
        if (!names.contains(r.formClass)) names << r.formClass;
    return names;
}

}  // namespace lab
