#pragma once

// Whether the texts on a window fit it, as a person sees them: each text on
// a visible control is measured with the control's own font and style
// against the room the control gives it, and where it lies is compared with
// the other texts and controls of the window. What is found is told in the
// words a translator needs: the window, the control, the text.

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QPlainTextEdit;
class QWidget;

namespace tintora::ui::testing {

// One text on a control, where it lies and how much room it has, in the
// window's coordinates.
struct ShownText {
    QWidget *widget = nullptr;
    QString control; // the control's name, with the named controls round it
    QString text;    // as the control was given it, access key marks included
    QSize needed;    // what the text needs, with the style's margins and marks
    QSize room;      // what the control has for it
    QRect drawn;     // where the text lies
    int averageCharacter = 1;
    bool fits = true;       // needed within room (or, for the note, every line placed)
    bool takesPart = true;  // in the overlap check
    bool hidden = false;    // under a control that paints over all of it
    QStringList otherTexts; // checked for glyphs and English, not measured (tips, names)
};

struct Fault {
    QString kind; // "clipped", "overlapping", "missing glyphs", "untranslated"
    QString window;
    QString control;
    QString text;
    QString detail;
};

// Every text the window and its visible controls show. A menu is a window
// of its own here.
std::vector<ShownText> shownTexts(QWidget *window);

// The faults of one window: texts that do not fit, texts that run into
// another text or another control, characters no installed font draws.
std::vector<Fault> layoutFaults(const QString &windowName, const std::vector<ShownText> &texts,
                                QWidget *window);

// The lines of a text box that it wraps onto more than one line of its
// width, each with the number of lines it takes.
std::vector<std::pair<QString, int>> wrappedLines(const QPlainTextEdit *box);

// The finished translations of a .ts file: each source text with the
// translations its entries give it (numerus forms each).
QHash<QString, QStringList> finishedTranslations(const QString &tsFile);

// Texts shown in English although the file translates them: the whole
// text, or any of its lines, where no entry keeps that text as it is and
// it is no entry's translation.
std::vector<Fault> untranslatedTexts(const QString &windowName, const std::vector<ShownText> &texts,
                                     const QHash<QString, QStringList> &translations);

// One line per fault, for a failure message.
QString describe(const QString &language, const std::vector<Fault> &faults);

} // namespace tintora::ui::testing
