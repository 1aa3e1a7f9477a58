#pragma once

// The main window on screen. It owns the WindowModel, builds one widget per
// control at its twip place, mirrors every model property change into its
// widget, and turns the user's actions into model events: picks, typing,
// focus moves, button presses, option clicks, presses on the bare
// background, the menu key and the close box. mainwindowlayout.cpp lays
// the controls out and draws the board; mainwindow.cpp binds them;
// mainwindowreader.cpp tells a screen reader what the widgets do not.

#include "translatedtext.h"
#include "windowmodel.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace tintora::ui {

class Announcer;

class MainWindow final : public QWidget {
    Q_OBJECT
public:
    // The client area, in twips.
    static constexpr QSize kTwips{10110, 6015};

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    WindowModel &model() { return m_model; }

    // The widget or menu entry that shows a control (nullptr where none).
    QWidget *widget(Control c) const { return m_widgets[WindowModel::index(c)]; }
    QAction *action(Control c) const { return m_actions[WindowModel::index(c)]; }
    // The control a widget belongs to, looking through inner widgets such as
    // a list's edit field.
    std::optional<Control> controlOf(const QWidget *w) const;

    QMenu *popupMenu() const { return m_popup; }
    void showPopupMenu();
    void focusFirstControl();
    // The help closed: the focus goes back to the control that had it
    // before the Help button's access key took it.
    void returnFocusFromHelp();

    // A calculation has shown its results: once the user's action is over,
    // the focus is on the average value, which is heard with all of them.
    void resultsShown();
    // Said before the whole calculation the next time results appear: the
    // colours a looked-up value took.
    void prefaceNextResults(const QString &sentence) { m_resultsPreface = sentence; }
    // Tells a screen reader, without moving the focus.
    void announce(const QString &sentence);
    // Tells a screen reader once it has read the control that has just
    // taken the focus.
    void announceAfterFocusRead(const QString &sentence);
    // Why the Resistance command on show does not compute, told as a
    // press on it that cannot go on.
    void refuseResistance();

signals:
    void closeRequested();
    // The menu's "Colours for a value…" or its shortcut.
    void valueLookupRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void buildDrawing();
    void buildResults();
    void buildSelectors();
    void buildUnits();
    void buildCommands();
    void buildMenu();
    void bindInputs();

    template <typename W>
    W *add(Control c, W *w);
    void mirror(Control c, Property p);
    QIcon swatchOf(const BandEntry &entry, QSize size);
    void applyTabOrder();
    void onFocusChanged(QWidget *old, QWidget *now);
    void openMenuFromKeyboard();
    // Runs a user's action on the model; once the outermost one is over,
    // the focus goes where it should if the action hid the focused control.
    void deliver(const std::function<void()> &event);
    void deliverClick(Control c);
    void releaseFocusFrom(QWidget *w);
    void focusFirstBandList();
    void tellFocusOnReturn();
    void updateCaptionBuddies();
    void updateResultNames();
    void updateStripeName(Control stripe);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    struct CaptionRow {
        QLabel *caption;
        Control carbon; // Form1m where the row has no carbon film list
        Control metal;
    };

    WindowModel m_model{translatedUtf8};
    std::array<QWidget *, kControlCount> m_widgets{};
    std::array<QAction *, kControlCount> m_actions{};
    QMenu *m_popup = nullptr;
    QPoint m_popupAt;
    std::optional<Control> m_focus;
    std::optional<Control> m_lostEarly; // LostFocus raised before Tab moved on
    bool m_refocus = false;
    bool m_focusResults = false;
    bool m_menuByKeyboard = false;
    QWidget *m_arrowFrom = nullptr; // the option an arrow key is leaving
    QWidget *m_metalUnits = nullptr;
    Announcer *m_announcer = nullptr;
    QString m_resultsPreface;
    int m_delivering = 0;
    std::vector<CaptionRow> m_captionRows;
    QMetaObject::Connection m_focusConnection;
    std::map<std::tuple<QRgb, bool, int, int, qreal>, QIcon> m_swatches;
};

} // namespace tintora::ui
