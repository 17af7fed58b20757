#pragma once
// One demo database for the program, the settings pointing at it, and the
// server registered as the host registers it. `openEach` opens the form of
// every demo request of the dispatch (one per pair of format codes), and
// every choice of the Pap smear chooser, and runs a check on each form shown.
#include "platform/ui/form.h"
#include "platform/ui/operator.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <utility>
#include <ostream>
#include <vector>

namespace shipped {

// One way into a form: a demo request, and for the chooser the option picked.
struct Opening {
    QString request;
    QString formClass;       // the class the dispatch opens
    int choice = -1;         // the chooser's optChoice index, -1: no chooser
    QString chosenClass;     // the class the choice opens
    QString label() const;
};
inline void PrintTo(const Opening& o, std::ostream* os) { *os << o.label().toStdString(); }

// Forms that no dispatch row opens, with the demo request each is opened on by name.
inline const std::vector<std::pair<QString, QString>> kOpenedByName{
    {QStringLiteral("frmSpermCount"), QStringLiteral("570001")},
    {QStringLiteral("frmPap_Smear"), QStringLiteral("820005")}};

class ShippedServer : public ::testing::Test {
public:
    static void SetUpTestSuite();
    // Every way into a form of the demo database, by the server's own dispatch table.
    static std::vector<Opening> openings();
    // Opens `o` through Show_ResultEntry as the host does and runs `check` on
    // the form it ends in; returns the classes shown, in order.
    static QStringList open(const Opening& o, const std::function<void(ui::Form&)>& check);
    // The same with the user's steps on the form it ends in (closed after them),
    // and on the chooser before its choice.
    static QStringList open(const Opening& o, const std::function<void(ui::Visit&)>& onForm,
                            const std::function<void(ui::Visit&)>& onChooser);
};

}  // namespace shipped
