#pragma once
// frmSpermCount: a sperm count. Twelve findings as free text, remarks and the
// method, saved by Lab_Save_SpermCount with a one-line summary of the result
// in the same transaction. The result header is kept hidden: the form fills it
// from the server's clock or the saved row and sends it unchanged.
#include "forms/frame/result_form_frame.h"

#include <QString>
#include <QStringList>
#include <array>

namespace ui {
class Frame;
class Label;
class RichTextBox;
class TextBox;
}  // namespace ui

namespace lab {

struct QueryRows;

class frmSpermCount : public ResultFormFrame {
public:
    static constexpr int kResults = 12;

    frmSpermCount();

    void Fill_Results() override;
    void Print_Result() override;

    // The summary text the next save stores.
    QString summaryText() const;

    std::array<ui::TextBox*, kResults> txtResult{};
    std::array<ui::Label*, kResults> lblResult{};
    ui::RichTextBox* rtfComments = nullptr;
    ui::Frame* fraMain = nullptr;

protected:
    void Form_Load() override;
    void saveStatements(const QString& requestNum, int saveMode) override;

private:
    void buildHiddenHeader();
    void buildResultArea();
    void setFocusOrder();
    void showSavedResult(const QueryRows& rows);
};

// Makes "frmSpermCount" a class createFormClass knows.
void registerSpermCountForm();

}  // namespace lab
