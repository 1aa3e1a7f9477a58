#include "layoutcheck.h"

#include "widgets.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>

namespace tintora::ui::testing {
namespace {

// The style option a widget paints itself with. Qt keeps initStyleOption
// protected; a pointer to it taken through a derived class may be used on
// any widget of the class.
template <typename Widget, typename Option>
struct OptionOf : Widget {
    static Option of(const Widget *widget)
    {
        Option option;
        (widget->*(&OptionOf::initStyleOption))(&option);
        return option;
    }
};

struct MenuOptionOf : QMenu {
    static QStyleOptionMenuItem of(const QMenu *menu, const QAction *action)
    {
        QStyleOptionMenuItem option;
        (menu->*(&MenuOptionOf::initStyleOption))(&option, action);
        return option;
    }
};

QString withoutAccessMarks(const QString &text);

// The widget's name, with the names of the named widgets round it inside
// its window: "Frame1/Combo1".
QString controlName(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    if (names.isEmpty())
        names << QString::fromLatin1(widget->metaObject()->className());
    return names.join(u'/');
}

QRect inWindow(const QWidget *widget, QRect rect)
{
    return rect.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

// The size a text takes with these flags; with a width, wrapped to it.
// Laid out by Qt's text engine, so a character from a fallback font (a
// CJK font under Liberation Sans) counts with that font's line height.
// Rounded to the nearest pixel: Qt clips a text at its room's edge, and
// less than half a pixel of an anti-aliased edge is not seen.
QSize textSize(const QFont &font, int flags, const QString &text, int wrapWidth = 0)
{
    const QFontMetricsF metrics(font);
    const QSizeF size = wrapWidth > 0 ? metrics
                                            .boundingRect(QRectF(0, 0, wrapWidth, INT_MAX / 4),
                                                          flags | Qt::TextWordWrap, text)
                                            .size()
                                      : metrics.size(flags, text);
    return size.toSize();
}

// The ink of a single line of text, from its baseline, each part in the
// font that draws it (a Chinese text under a Latin font in the CJK font),
// the underline included.
QRectF inkOf(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink = ink.united(raw.boundingRect(glyphs[i]).translated(positions[i]));
        if (font.underline())
            ink.setBottom(std::max(ink.bottom(),
                                   line.ascent() + raw.underlinePosition() + raw.lineThickness()));
    }
    return ink.translated(0, -line.ascent());
}

// How far below the top of its line a single line of text reaches with
// its ink: what a room that shows it from the top must hold. The line's
// baseline lies as deep as its deepest font sets it.
int inkDepth(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return qRound(line.ascent() + inkOf(font, text).bottom());
}

ShownText shown(QWidget *widget, const QString &text, QSize needed, QSize room, QRect drawn)
{
    ShownText s;
    s.widget = widget;
    s.control = controlName(widget);
    s.text = text;
    s.needed = needed;
    s.room = room;
    s.drawn = inWindow(widget, drawn).intersected(inWindow(widget, widget->rect()));
    s.averageCharacter = std::max(1, QFontMetrics(widget->font()).averageCharWidth());
    s.fits = needed.width() <= room.width() && needed.height() <= room.height();
    return s;
}

void addLabel(QLabel *label, std::vector<ShownText> &out)
{
    if (label->text().isEmpty())
        return;
    if (auto *note = qobject_cast<NoteLabel *>(label)) {
        // The note flows round the drawing; it knows whether every line of
        // it found a place there.
        ShownText s = shown(note, note->text(), note->size(), note->size(), note->rect());
        s.fits = note->fits(note->text());
        s.takesPart = false; // it lies on the board under the drawing by design
        out.push_back(s);
        return;
    }
    QRect room = label->contentsRect();
    room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
    QSize needed;
    if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    } else {
        needed =
            textSize(label->font(), flags, label->text(), label->wordWrap() ? room.width() : 0);
        // A line shown from the top is cut off where its ink, or its
        // underline, reaches below the label.
        if ((label->alignment() & Qt::AlignTop) && !label->wordWrap() &&
            !label->text().contains(u'\n'))
            needed.setHeight(
                inkDepth(label->font(), flags ? withoutAccessMarks(label->text()) : label->text()));
    }
    const QRect drawn =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed, room);
    out.push_back(shown(label, label->text(), needed, room.size(), drawn));
}

void addButton(QAbstractButton *button, std::vector<ShownText> &out)
{
    if (button->text().isEmpty())
        return;
    QStyle *style = button->style();
    const QSize text = textSize(button->font(), Qt::TextShowMnemonic, button->text());
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        const auto option = OptionOf<QPushButton, QStyleOptionButton>::of(push);
        const QSize needed = style->sizeFromContents(QStyle::CT_PushButton, &option, text, push);
        const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        out.push_back(
            shown(push, push->text(), needed, push->size(),
                  QStyle::alignedRect(push->layoutDirection(), Qt::AlignCenter, text, contents)));
    } else if (auto *radio = qobject_cast<QRadioButton *>(button)) {
        // The text lies beside the indicator, in the room the style leaves it.
        const auto option = OptionOf<QRadioButton, QStyleOptionButton>::of(radio);
        const QRect contents =
            style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        out.push_back(shown(radio, radio->text(), text, contents.size(),
                            QStyle::alignedRect(radio->layoutDirection(),
                                                Qt::AlignLeft | Qt::AlignVCenter, text, contents)));
    }
}

void addGroupBox(QGroupBox *box, std::vector<ShownText> &out)
{
    if (box->title().isEmpty())
        return;
    const auto option = OptionOf<QGroupBox, QStyleOptionGroupBox>::of(box);
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title keeps the same margin from the right edge as from the left.
    const int margin = std::max(0, label.left());
    const QSize room(box->width() - 2 * margin, label.height());
    out.push_back(shown(box, box->title(), label.size(), room, label));
}

// Where a line edit shows its text, and clips it: the style's contents,
// less the text margins.
QRect lineEditContents(const QLineEdit *edit)
{
    const auto option = OptionOf<QLineEdit, QStyleOptionFrame>::of(edit);
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins());
}

// A line edit's text, which it scrolls instead of clipping at the end: it
// fits when it leaves room for the cursor after it, within the two pixels
// a side QLineEdit keeps free. Upwards and downwards it fits when its ink
// stays inside: QLineEdit sets the line by the height of the field's own
// font, its baseline where that font has it, so a CJK character from a
// fallback font with a deeper line still shows whole.
ShownText lineText(QLineEdit *edit, const QString &text, bool current)
{
    const QRect contents = lineEditContents(edit);
    const QRect room = contents.adjusted(2, 0, -2, 0);
    const QSize size = textSize(edit->font(), 0, text);
    const QFontMetrics metrics(edit->font());
    const int lineHeight = std::max(metrics.boundingRect(text).height(), metrics.height());
    int top = contents.top() + (contents.height() - lineHeight + 1) / 2;
    if (edit->alignment() & Qt::AlignTop)
        top = contents.top() + 1;
    else if (edit->alignment() & Qt::AlignBottom)
        top = contents.bottom() + 1 - lineHeight - 1;
    const QRectF ink = inkOf(edit->font(), text).translated(0, top + metrics.ascent());
    const qreal beyond =
        std::max({0.0, contents.top() - ink.top(), ink.bottom() - (contents.bottom() + 1)});
    const QSize needed(size.width() + 1, room.height() + qRound(beyond));
    ShownText s = shown(edit, text, needed, room.size(),
                        QStyle::alignedRect(edit->layoutDirection(), edit->alignment(),
                                            QSize(size.width(), lineHeight), room));
    s.takesPart = current;
    return s;
}

void addCombo(QComboBox *combo, std::vector<ShownText> &out)
{
    QLineEdit *edit = combo->lineEdit();
    if (!edit)
        return; // the windows have editable lists only
    bool currentShown = false;
    for (int i = 0; i < combo->count(); ++i) {
        const bool current = i == combo->currentIndex() && edit->text() == combo->itemText(i);
        ShownText s = lineText(edit, combo->itemText(i), current);
        s.control = controlName(combo);
        out.push_back(s);
        currentShown = currentShown || current;
    }
    if (!currentShown && !edit->text().isEmpty()) {
        ShownText s = lineText(edit, edit->text(), true);
        s.control = controlName(combo);
        out.push_back(s);
    }
}

void addLineEdit(QLineEdit *edit, std::vector<ShownText> &out)
{
    if (!edit->text().isEmpty())
        out.push_back(lineText(edit, edit->text(), true));
    if (!edit->placeholderText().isEmpty())
        out.push_back(lineText(edit, edit->placeholderText(), edit->text().isEmpty()));
}

// A text box without a horizontal scroll bar wraps its lines; the text
// fits when its last line ends inside the box, seen from the top.
void addTextBox(QPlainTextEdit *box, std::vector<ShownText> &out)
{
    QTextBlock last = box->document()->lastBlock();
    while (last.isValid() && last.text().trimmed().isEmpty())
        last = last.previous();
    if (!last.isValid())
        return;
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    // Measured from the first line, so that it does not matter where the
    // box is scrolled to; at the top, the first line lies below the margin.
    QWidget *viewport = box->viewport();
    const int top = box->cursorRect(QTextCursor(box->document()->firstBlock())).top();
    const int margin = static_cast<int>(box->document()->documentMargin());
    const QSize needed(viewport->width(), box->cursorRect(end).bottom() + 1 - top + margin);
    ShownText s = shown(viewport, box->toPlainText(), needed, viewport->size(), viewport->rect());
    s.control = controlName(box);
    // A text box scrolls (the help by keys and wheel, the disclaimer with
    // its bar too): a long text is not cut off, its room is only reported.
    s.fits = true;
    s.averageCharacter = QFontMetrics(box->font()).lineSpacing(); // its room is counted in lines
    out.push_back(s);
}

struct ItemOptionOf : QListView {
    static QStyleOptionViewItem of(const QListView *view)
    {
        QStyleOptionViewItem option;
        (view->*(&ItemOptionOf::initViewItemOption))(&option);
        return option;
    }
};

// A list's rows, such as those of a band list's pop-up: each entry is
// elided where it needs more than its row.
void addList(QListView *view, std::vector<ShownText> &out)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QStyleOptionViewItem base = ItemOptionOf::of(view);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, view->modelColumn(), view->rootIndex());
        const QRect place = view->visualRect(index);
        if (place.isEmpty() || !view->viewport()->rect().intersects(place))
            continue;
        QStyleOptionViewItem option = base;
        option.rect = place;
        const QSize needed = view->itemDelegateForIndex(index)->sizeHint(option, index);
        ShownText s = shown(view->viewport(), index.data(Qt::DisplayRole).toString(),
                            QSize(needed.width(), std::min(needed.height(), place.height())),
                            place.size(), place);
        s.control = controlName(view);
        out.push_back(s);
    }
}

void addMenu(QMenu *menu, std::vector<ShownText> &out)
{
    const QFontMetrics metrics(menu->font());
    for (QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QStyleOptionMenuItem option = MenuOptionOf::of(menu, action);
        QString text = action->text();
        text = text.left(text.indexOf(u'\t') < 0 ? text.size() : text.indexOf(u'\t'));
        const QSize size(
            metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, text).width(),
            metrics.height());
        const QSize needed =
            menu->style()->sizeFromContents(QStyle::CT_MenuItem, &option, size, menu);
        const QRect row = menu->actionGeometry(action);
        ShownText s = shown(menu, action->text(), needed, row.size(), row);
        s.control = action->objectName().isEmpty() ? QStringLiteral("entry") : action->objectName();
        s.otherTexts << action->toolTip();
        out.push_back(s);
    }
}

QStringList spokenTexts(const QWidget *widget)
{
    QStringList texts{widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()};
    texts.removeAll(QString());
    return texts;
}

bool related(const QWidget *a, const QWidget *b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// Controls that paint a surface of their own, which hides a text under it
// or is hidden by one over it.
bool paintsOver(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) ||
           (qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w->parent())) ||
           qobject_cast<const QAbstractButton *>(w) || qobject_cast<const ColourBox *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w);
}

// Whether a is stacked above b: later among the children of the widget
// that holds both.
bool above(const QWidget *a, const QWidget *b)
{
    const QWidget *holder = a->parentWidget();
    while (holder && !holder->isAncestorOf(b))
        holder = holder->parentWidget();
    if (!holder)
        return false;
    const auto childOf = [holder](const QWidget *w) {
        while (w->parentWidget() != holder)
            w = w->parentWidget();
        return w;
    };
    const QObjectList &children = holder->children();
    return children.indexOf(childOf(a)) > children.indexOf(childOf(b));
}

// Whether a place on a widget is out of sight under another widget that
// paints over all of it, as the carbon film unit options lie under the
// metal film ones.
bool covered(const QWidget *w, QRect place, const QList<QWidget *> &widgets, const QWidget *window)
{
    for (const QWidget *other : widgets) {
        if (other->isWindow() || !other->isVisibleTo(window) || related(w, other) ||
            !(other->autoFillBackground() || paintsOver(other)))
            continue;
        if (inWindow(other, other->rect()).contains(place) && above(other, w))
            return true;
    }
    return false;
}

QString withoutAccessMarks(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

bool drawsEveryGlyph(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

// The characters of a text that no installed font has a glyph for, drawn
// with the control's font and the fonts Qt falls back on.
QString missingGlyphs(const QFont &font, const QString &text)
{
    QString plain = withoutAccessMarks(text);
    for (QChar &c : plain)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            c = u' ';
    if (drawsEveryGlyph(font, plain))
        return {};
    QString missing;
    for (const char32_t c : plain.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (c != U' ' && !drawsEveryGlyph(font, one) && !missing.contains(one))
            missing += one;
    }
    return missing;
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2 px").arg(size.width()).arg(size.height());
}

// What a translator reads: by how much a text is too wide or too tall.
QString overflow(const ShownText &s)
{
    if (s.needed == s.room)
        return QStringLiteral("not every line finds a place");
    QStringList too;
    if (s.needed.width() > s.room.width())
        too << QStringLiteral("%1 px too wide").arg(s.needed.width() - s.room.width());
    if (s.needed.height() > s.room.height())
        too << QStringLiteral("%1 px too tall (its font's line, or its underline, reaches below)")
                   .arg(s.needed.height() - s.room.height());
    return too.join(QStringLiteral(" and ")) +
           QStringLiteral(": needs %1, has %2").arg(sizeText(s.needed), sizeText(s.room));
}

} // namespace

std::vector<ShownText> shownTexts(QWidget *window)
{
    std::vector<ShownText> out;
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (w != window && (w->isWindow() || !w->isVisibleTo(window)))
            continue;
        const std::size_t before = out.size();
        if (auto *label = qobject_cast<QLabel *>(w))
            addLabel(label, out);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            addButton(button, out);
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            addGroupBox(box, out);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            addCombo(combo, out);
        else if (auto *edit = qobject_cast<QLineEdit *>(w);
                 edit && !qobject_cast<QComboBox *>(w->parent()))
            addLineEdit(edit, out);
        else if (auto *textBox = qobject_cast<QPlainTextEdit *>(w))
            addTextBox(textBox, out);
        else if (auto *menu = qobject_cast<QMenu *>(w); menu && menu == window)
            addMenu(menu, out);
        else if (auto *list = qobject_cast<QListView *>(w))
            addList(list, out);
        for (std::size_t i = before; i < out.size(); ++i)
            out[i].hidden = !out[i].drawn.isEmpty() && covered(w, out[i].drawn, widgets, window);
        // What is not drawn on the control but said or shown for it: its
        // tip, the names a screen reader hears, the window's title.
        QStringList others = spokenTexts(w);
        if (w == window)
            others << w->windowTitle();
        others.removeAll(QString());
        if (others.isEmpty())
            continue;
        if (out.size() > before) {
            out[before].otherTexts += others;
        } else {
            ShownText s;
            s.widget = w;
            s.control = w == window ? QStringLiteral("window") : controlName(w);
            s.fits = true;
            s.takesPart = false;
            s.otherTexts = others;
            out.push_back(s);
        }
    }
    return out;
}

std::vector<Fault> layoutFaults(const QString &windowName, const std::vector<ShownText> &texts,
                                QWidget *window)
{
    std::vector<Fault> faults;
    if (const QScreen *screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        if (!area.contains(window->geometry()))
            faults.push_back({QStringLiteral("clipped"), windowName, QStringLiteral("window"),
                              window->windowTitle(),
                              QStringLiteral("the window (%1) does not fit the screen (%2)")
                                  .arg(sizeText(window->size()), sizeText(area.size()))});
    }
    for (const ShownText &s : texts) {
        if (!s.text.isEmpty() && !s.fits && !s.hidden)
            faults.push_back(
                {QStringLiteral("clipped"), windowName, s.control, s.text, overflow(s)});
        for (const QString &text : QStringList{s.text} + s.otherTexts) {
            if (text.isEmpty() || !s.widget)
                continue;
            const QString missing = missingGlyphs(s.widget->font(), text);
            if (!missing.isEmpty())
                faults.push_back({QStringLiteral("missing glyphs"), windowName, s.control, text,
                                  QStringLiteral("no installed font draws ") + missing});
        }
    }
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ShownText &a = texts[i];
        if (!a.takesPart || a.hidden || a.drawn.isEmpty())
            continue;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText &b = texts[j];
            if (b.takesPart && !b.hidden && !related(a.widget, b.widget) &&
                a.drawn.intersects(b.drawn))
                faults.push_back({QStringLiteral("overlapping"), windowName, a.control, a.text,
                                  QStringLiteral("runs into %1 “%2”").arg(b.control, b.text)});
        }
        for (const QWidget *w : controls) {
            const QRect place = inWindow(w, w->rect());
            if (w->isWindow() || !w->isVisibleTo(window) || !paintsOver(w) ||
                related(a.widget, w) || covered(w, place, controls, window))
                continue;
            // A text that runs under a control is cut off by it; one on a
            // see-through control is drawn over the other's edges.
            const bool seeThrough = !a.widget->autoFillBackground() && !paintsOver(a.widget);
            if (a.drawn.intersects(place) && (above(w, a.widget) || seeThrough))
                faults.push_back({QStringLiteral("overlapping"), windowName, a.control, a.text,
                                  QStringLiteral("runs into the control %1").arg(controlName(w))});
        }
    }
    return faults;
}

std::vector<std::pair<QString, int>> wrappedLines(const QPlainTextEdit *box)
{
    std::vector<std::pair<QString, int>> wrapped;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 1)
            wrapped.emplace_back(b.text(), b.layout()->lineCount());
    return wrapped;
}

QHash<QString, QStringList> finishedTranslations(const QString &tsFile)
{
    QHash<QString, QStringList> found;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            QStringList forms;
            // A numerus entry holds its forms; a plain one its text.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
                if (xml.isCharacters() && !xml.isWhitespace())
                    forms << xml.text().toString();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms << xml.readElementText();
                if (xml.atEnd())
                    break;
            }
            forms.removeAll(QString());
            if (type.isEmpty() && !forms.isEmpty())
                found[source] += forms;
        }
    }
    return found;
}

std::vector<Fault> untranslatedTexts(const QString &windowName, const std::vector<ShownText> &texts,
                                     const QHash<QString, QStringList> &translations)
{
    // A text that some entry keeps as it is, or that is itself the
    // translation of some entry, is not told from English by its letters.
    QSet<QString> translated;
    for (const QStringList &forms : translations)
        for (const QString &form : forms)
            translated.insert(form);
    std::vector<Fault> faults;
    for (const ShownText &s : texts) {
        for (const QString &text : QStringList{s.text} + s.otherTexts) {
            QStringList pieces{text};
            if (text.contains(u'\n'))
                pieces += text.split(u'\n', Qt::SkipEmptyParts);
            for (const QString &piece : std::as_const(pieces)) {
                const auto translation = translations.constFind(piece);
                if (translation != translations.cend() && !translated.contains(piece))
                    faults.push_back({QStringLiteral("untranslated"), windowName, s.control, piece,
                                      QStringLiteral("shown in English; the .ts file has “%1”")
                                          .arg(translation->first())});
            }
        }
    }
    return faults;
}

QString describe(const QString &language, const std::vector<Fault> &faults)
{
    QStringList lines;
    for (const Fault &f : faults)
        lines << QStringLiteral("%1: %2 in the %3, %4 “%5”: %6")
                     .arg(language, f.kind, f.window, f.control, f.text, f.detail);
    return lines.join(u'\n');
}

} // namespace tintora::ui::testing
