#pragma once
// The twelve fixed panels of the special panels form as data: which panel
// prints which template, which box holds a panel's patient value, and the 23
// values of the save statement for the shown panel (a position the panel does
// not fill goes empty, whatever the other panels' boxes hold).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace lab::normalrange {

constexpr int kPanelCount = 12;

// Sources of a saved value besides the result boxes txtResult(0 to 39).
constexpr int kDirectCombo = -1;    // cboDirect
constexpr int kIndirectCombo = -2;  // cboIndirect
constexpr int kNone = -100;

bool isPanel(int panel);

struct PanelReport {
    QString file;     // beside the server, with its leading backslash
    QString caption;  // of the preview
};
std::optional<PanelReport> reportOf(int panel);

// The box of the panel's "Patient" value; kNone for panels 2, 8, 9, 10.
int patientBox(int panel);

// A saved column and the control it is shown in (whatever the panel).
struct ColumnPlace {
    const char* column;
    int source;  // a txtResult index, kDirectCombo or kIndirectCombo
};
// Every value column of Lab_GetResultNormalRange but "Patient" and "FormType".
const std::vector<ColumnPlace>& otherColumns();

// The values of LAB_Save_ResultNormalRange, in order: the request number,
// then the 22 columns of the shown panel. `text` gives a control's text by
// source (already trimmed or not: the values are trimmed here).
QStringList saveValues(const QString& requestNum, int panel, const std::function<QString(int source)>& text);

// The headers visible on a new form: only the host's panels 0 and 3 have a
// sample number, sample-submitted and finished time.
inline bool headerShown(int hostPanel) { return hostPanel == 0 || hostPanel == 3; }

}  // namespace lab::normalrange
