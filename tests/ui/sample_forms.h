#pragma once
// Small forms written the way the result forms are, for the form layer's tests.
#include "platform/ui/ui.h"

#include <QStringList>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(", ").toStdString() << ']'; }

namespace testforms {

// A result-form-like frame: key preview turning ' into `, Enter as Tab, a
// mandatory sample number checked on Validate, a numeric field, action buttons.
class frmSample : public ui::Form {
public:
    frmSample();

    ui::Label* lblAccNum = nullptr;
    ui::TextBox* txtAccNum = nullptr;
    ui::TextBox* txtMethod = nullptr;
    ui::TextBox* txtNumber = nullptr;
    ui::TextBox* txtRemarks = nullptr;
    ui::ComboBox* cboKind = nullptr;
    ui::CheckBox* chkUrgent = nullptr;
    ui::Frame* fraMedTech = nullptr;
    ui::CommandButton* cmdVerify = nullptr;
    ui::CommandButton* cmdPrint = nullptr;
    ui::CommandButton* cmdSave = nullptr;
    ui::CommandButton* cmdAsk = nullptr;
    ui::CommandButton* cmdFail = nullptr;
    ui::CommandButton* cmdOpen = nullptr;
    ui::CommandButton* cmdExam = nullptr;  // cmdExam(1), a one-member array

    int loads = 0;
    int saves = 0;
    QString savedAccNum;
    QString answerPath;
    QStringList events;  // what the handlers saw, in order
    int16_t queryUnloadCancel = 0;

protected:
    void Form_Load() override;
    void Form_KeyPress(int16_t& KeyAscii) override;
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
};

// A dialog that can open another one of its kind, `depth` levels deep.
class frmNested : public ui::Form {
public:
    explicit frmNested(int level, int deepest);
    int level;
    int deepest;
    bool childReturned = false;
    ui::TextBox* txtNote = nullptr;
    ui::CommandButton* cmdOpen = nullptr;
    ui::CommandButton* cmdOK = nullptr;
};

}  // namespace testforms
