#include "colournames.h"

#include "translatedtext.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <span>

namespace tintora::ui {
namespace {

QString sourceName(Colour colour)
{
    return QString::fromLatin1(meaning(colour).name.data(),
                               static_cast<qsizetype>(meaning(colour).name.size()));
}

// A letter and how it is written without it.
struct Spelling {
    char16_t letter;
    const char *written;
};

// Letters without a decomposition that users write without their stroke or
// as two letters.
constexpr std::array<Spelling, 6> kPlainLetters{{
    {u'ß', "ss"},
    {u'ł', "l"},
    {u'đ', "d"},
    {u'ø', "o"},
    {u'æ', "ae"},
    {u'œ', "oe"},
}};

// German's own way of writing its umlauts without them.
constexpr std::array<Spelling, 3> kUmlauts{{
    {u'ä', "ae"},
    {u'ö', "oe"},
    {u'ü', "ue"},
}};

QString spelt(QChar c, std::span<const Spelling> spellings)
{
    const auto found = std::ranges::find(spellings, c.unicode(), &Spelling::letter);
    return found == spellings.end() ? QString(c) : QString::fromLatin1(found->written);
}

// A name as it is compared: in compatibility form (full-width Latin and
// half-width kana as the usual letters), case folded, blanks simplified.
QString folded(const QString &name)
{
    return name.normalized(QString::NormalizationForm_KC).simplified().toCaseFolded();
}

// Diacritics are dropped from the letters of the alphabets that use them
// as accents; the marks of kana and other scripts are part of the letter.
bool accentedScript(QChar base)
{
    return base.unicode() < 0x0530;
}

QString withoutDiacritics(const QString &foldedName)
{
    const QString decomposed = foldedName.normalized(QString::NormalizationForm_D);
    QString plain;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing && !plain.isEmpty() &&
            accentedScript(plain.back()))
            continue;
        plain += spelt(c, kPlainLetters);
    }
    return plain.normalized(QString::NormalizationForm_C);
}

QString umlautsSpelt(const QString &foldedName)
{
    QString written;
    for (const QChar c : foldedName.normalized(QString::NormalizationForm_C))
        written += spelt(c, kUmlauts);
    return withoutDiacritics(written);
}

// The ways a name may be typed, as compared: two names are the same when
// they share one.
QStringList typedForms(const QString &name)
{
    const QString base = folded(name);
    return {withoutDiacritics(base), umlautsSpelt(base)};
}

bool sameName(const QStringList &typed, const QStringList &name)
{
    return std::ranges::any_of(
        typed, [&name](const QString &form) { return !form.isEmpty() && name.contains(form); });
}

} // namespace

QString colourName(Colour colour)
{
    return translatedText(nameOf(colour));
}

std::vector<Colour> coloursNamed(const QString &typed)
{
    std::vector<Colour> colours;
    if (const auto english = colourNamed(typed.toStdString()))
        colours.push_back(*english);
    const QStringList forms = typedForms(typed);
    for (const ColourMeaning &row : colourTable()) {
        const QString name = colourName(row.colour);
        // An untranslated name is English, and read as English only.
        if (name == sourceName(row.colour))
            continue;
        if (sameName(forms, typedForms(name)) &&
            std::ranges::find(colours, row.colour) == colours.end())
            colours.push_back(row.colour);
    }
    return colours;
}

} // namespace tintora::ui
