/*
 * Turns the five Pap smear sections into strings of fields and back. An encoder pushes its section
 * through FieldWriter in a fixed order, and the matching decoder pulls the fields through
 * FieldReader in that same order, since a field is known only by its position. Dependent fields
 * are written as "0" or empty text when their parent is off, which keeps the number of fields
 * constant. Decoders do not check between reads; IfRead turns a failure anywhere into an empty
 * optional at the end.
 */
#include "forms/pathology/bethesda_strings/bethesda_strings.h"

#include <QStringList>

#include <cmath>

namespace lab {
namespace {

class FieldWriter {
public:
    void Digit(bool on) { fields_ << (on ? QStringLiteral("1") : QStringLiteral("0")); }
    // Replaces the separator in a copy: a typed "a|b" would otherwise become two fields and shift
    // the later ones. FieldReader does not put the "|" back, so the text reads with a broken bar.
    void Text(const QString& text) {
        QString stored = text;
        stored.replace(kPapFieldSeparator, kPapSeparatorStandIn);
        fields_ << stored;
    }
    // A text shown beside a box counts only while the box is checked.
    void TextIf(bool kept, const QString& text) { Text(kept ? text : QString()); }
    template <std::size_t N>
    void Digits(const std::array<bool, N>& on) {
        for (bool b : on) Digit(b);
    }
    template <std::size_t N>
    void DigitsIf(bool kept, const std::array<bool, N>& on) {
        // Writes N fields either way, so turning the parent off changes the values but not the
        // positions after the block.
        for (bool b : on) Digit(kept && b);
    }
    QString Joined() const { return fields_.join(kPapFieldSeparator); }

private:
    QStringList fields_;
};

// Reads fields in order; once a field is missing or unreadable, ok() stays false.
class FieldReader {
public:
    enum class DigitMode { Strict, LeadingNumber };
    FieldReader(const QString& stored, DigitMode mode)
        : fields_(stored.split(kPapFieldSeparator)), mode_(mode) {}

    bool ok() const { return ok_; }

    bool Digit() {
        const QString* field = Next();
        if (!field) return false;
        if (mode_ == DigitMode::LeadingNumber) return LeadingNumber(*field) != 0;
        bool converted = false;
        const double value = field->trimmed().toDouble(&converted);
        if (!converted || !std::isfinite(value)) {
            ok_ = false;
            return false;
        }
        // Rounds before testing, so 0.4 counts as off and 0.5 as on.
        return std::llround(value) != 0;
    }
    template <std::size_t N>
    void Digits(std::array<bool, N>& on) {
        for (bool& b : on) b = Digit();
    }
    QString Text() {
        const QString* field = Next();
        return field ? *field : QString();
    }

private:
    const QString* Next() {
        // After a failure no further field is consumed, so a decoder may read on and gets false
        // and empty text.
        if (!ok_ || next_ >= fields_.size()) {
            ok_ = false;
            return nullptr;
        }
        return &fields_[next_++];
    }
    // The number at the start of the text after blanks; 0 when there is none.
    static long long LeadingNumber(const QString& text) {
        qsizetype i = 0;
        while (i < text.size() && text[i].isSpace()) ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
        long long value = 0;
        // Stops once the value reaches 1000000000, so a long run of digits cannot overflow; the
        // caller tests only for non-zero. " -2x" gives -2 and "x" gives 0.
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < 1000000000; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        return negative ? -value : value;
    }

    QStringList fields_;
    DigitMode mode_;
    qsizetype next_ = 0;
    bool ok_ = true;
};

template <typename T>
std::optional<T> IfRead(const FieldReader& r, T value) {
    if (!r.ok()) return std::nullopt;
    return value;
}

}  // namespace

QString EncodePapSpecimen(const PapSpecimen& s) {
    FieldWriter w;
    w.Digits(s.site);
    return w.Joined();
}

QString EncodePapAdequacy(const PapAdequacy& a) {
    // With only condition[1] set and the reason "few cells" the result is "0|1|few
    // cells|0|0|0|0|0|0", nine fields like the default string.
    FieldWriter w;
    w.Digit(a.condition[0]);
    w.Digit(a.condition[1]);
    w.TextIf(a.condition[1], a.limitedReason);
    w.Digit(a.condition[2]);
    w.DigitsIf(a.condition[2], a.unsatisfactoryReason);
    return w.Joined();
}

QString EncodePapGeneralCategory(const PapGeneralCategory& g) {
    FieldWriter w;
    w.Digits(g.general);
    const bool benign = g.general[1];
    w.DigitsIf(benign, g.infection);
    // The text needs both its parents: with infection[4] set but general[1] off it is written
    // empty.
    w.TextIf(benign && g.infection[4], g.infectionOther);
    w.DigitsIf(benign, g.reactive);
    w.TextIf(benign && g.reactive[4], g.reactiveOther);
    // These two belong to reactive[0] and reactive[1] but are stored after the text of
    // reactive[4]; the decoder reads them in this order.
    w.TextIf(benign && g.reactive[0], g.inflammationText);
    w.TextIf(benign && g.reactive[1], g.atrophyText);
    w.DigitsIf(g.general[2], g.squamousChoice);
    return w.Joined();
}

QString EncodePapSquamous(const PapSquamous& s) {
    FieldWriter w;
    w.Digit(s.lowGrade);
    w.DigitsIf(s.lowGrade, s.lowGradeChoice);
    w.Digit(s.highGrade);
    w.DigitsIf(s.highGrade, s.highGradeChoice);
    w.Digit(s.carcinoma);
    w.Digit(s.endometrialCells);
    w.DigitsIf(s.endometrialCells, s.endometrialChoice);
    w.Digit(s.atypicalGlandular);
    w.Digit(s.adenocarcinoma);
    w.DigitsIf(s.adenocarcinoma, s.adenocarcinomaChoice);
    w.Digit(s.nonEpithelial);
    w.TextIf(s.nonEpithelial, s.nonEpithelialText);
    return w.Joined();
}

QString EncodePapHormonal(const PapHormonal& h) {
    FieldWriter w;
    w.Digit(h.maturation);
    w.TextIf(h.maturation, h.maturationIndex);
    w.Digits(h.hormonal);
    const bool reasons = h.hormonal[2];
    w.Digit(reasons && h.cervicalSpecimen);
    w.Digit(reasons && h.inflammation);
    w.TextIf(reasons && h.inflammation, h.inflammationText);
    w.Digit(reasons && h.insufficientHistory);
    w.Digit(reasons && h.other);
    w.TextIf(reasons && h.other, h.otherText);
    // Independent of hormonal[2], unlike the reasons above.
    w.Digit(h.proportionsGiven);
    w.TextIf(h.proportionsGiven, h.parabasals);
    w.TextIf(h.proportionsGiven, h.intermediates);
    w.TextIf(h.proportionsGiven, h.superficials);
    return w.Joined();
}

std::optional<PapSpecimen> DecodePapSpecimen(const QString& stored) {
    // Unlike the other decoders this one accepts unreadable digits: "x|1|0|0" sets only site[1],
    // while "1|0|0" still gives nothing, being one field short.
    FieldReader r(stored, FieldReader::DigitMode::LeadingNumber);
    PapSpecimen s;
    r.Digits(s.site);
    return IfRead(r, s);
}

std::optional<PapAdequacy> DecodePapAdequacy(const QString& stored) {
    FieldReader r(stored, FieldReader::DigitMode::Strict);
    PapAdequacy a;
    a.condition[0] = r.Digit();
    a.condition[1] = r.Digit();
    // Taken as stored, even when condition[1] is off; encoding the result again would clear it.
    a.limitedReason = r.Text();
    a.condition[2] = r.Digit();
    r.Digits(a.unsatisfactoryReason);
    return IfRead(r, a);
}

std::optional<PapGeneralCategory> DecodePapGeneralCategory(const QString& stored) {
    FieldReader r(stored, FieldReader::DigitMode::Strict);
    PapGeneralCategory g;
    r.Digits(g.general);
    r.Digits(g.infection);
    g.infectionOther = r.Text();
    r.Digits(g.reactive);
    g.reactiveOther = r.Text();
    g.inflammationText = r.Text();
    g.atrophyText = r.Text();
    r.Digits(g.squamousChoice);
    return IfRead(r, g);
}

std::optional<PapSquamous> DecodePapSquamous(const QString& stored) {
    FieldReader r(stored, FieldReader::DigitMode::Strict);
    PapSquamous s;
    s.lowGrade = r.Digit();
    r.Digits(s.lowGradeChoice);
    s.highGrade = r.Digit();
    r.Digits(s.highGradeChoice);
    s.carcinoma = r.Digit();
    s.endometrialCells = r.Digit();
    r.Digits(s.endometrialChoice);
    s.atypicalGlandular = r.Digit();
    s.adenocarcinoma = r.Digit();
    r.Digits(s.adenocarcinomaChoice);
    s.nonEpithelial = r.Digit();
    s.nonEpithelialText = r.Text();
    return IfRead(r, s);
}

std::optional<PapHormonal> DecodePapHormonal(const QString& stored) {
    FieldReader r(stored, FieldReader::DigitMode::Strict);
    PapHormonal h;
    // Each read moves the reader one field on, so these statements must keep the order of
    // EncodePapHormonal.
    h.maturation = r.Digit();
    h.maturationIndex = r.Text();
    r.Digits(h.hormonal);
    h.cervicalSpecimen = r.Digit();
    h.inflammation = r.Digit();
    h.inflammationText = r.Text();
    h.insufficientHistory = r.Digit();
    h.other = r.Digit();
    h.otherText = r.Text();
    h.proportionsGiven = r.Digit();
    h.parabasals = r.Text();
    h.intermediates = r.Text();
    h.superficials = r.Text();
    return IfRead(r, h);
}

}  // namespace lab
