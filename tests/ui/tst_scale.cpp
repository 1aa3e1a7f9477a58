// The layout's scale: 1 wherever the windows fit, else the largest factor
// at which they do, applied to every place, size and font.

#include "disclaimerwindow.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "theme.h"
#include "uitesting.h"

#include <QTest>

using namespace tintora::ui;

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::configureForTests(); }
    void cleanup() { setLayoutScale(1.0); }
    void fitsTheLargestWindow_data();
    void fitsTheLargestWindow();
    void atScaleOneEveryLengthIsTheScreensOwn();
    void aSmallerScaleShrinksEveryWindowAndItsText();
};

void ScaleTest::fitsTheLargestWindow_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    // The main window (674 x 401) and the help (402 x 394) with a frame of
    // 16 x 48.
    QTest::newRow("1920x1080 at scale 1") << QSize(1920, 1040) << 1.0;
    QTest::newRow("exactly enough") << QSize(690, 449) << 1.0;
    QTest::newRow("one pixel too low") << QSize(690, 448) << 0.99;
    QTest::newRow("1366x768 at scale 2, too low") << QSize(683, 384) << 0.83;
    QTest::newRow("1024x768 at scale 2, too narrow") << QSize(512, 384) << 0.73;
    QTest::newRow("a screen of no size: unchanged") << QSize(0, 0) << 1.0;
}

void ScaleTest::fitsTheLargestWindow()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    const double found =
        fittingScale({QSize(674, 401), QSize(402, 394), QSize()}, QSize(16, 48), available);
    QCOMPARE(found, scale);
    if (scale < 1.0) {
        // And nothing larger by a hundredth would have fitted.
        QVERIFY(std::lround((scale + 0.01) * 674) + 16 > available.width() ||
                std::lround((scale + 0.01) * 401) + 48 > available.height());
    }
}

void ScaleTest::atScaleOneEveryLengthIsTheScreensOwn()
{
    QCOMPARE(layoutScale(), 1.0);
    for (int t = 0; t <= 20000; ++t)
        QCOMPARE(px(t), screenPx(t));
    QCOMPARE(layoutTwips(674), 10110);
}

void ScaleTest::aSmallerScaleShrinksEveryWindowAndItsText()
{
    const QFont normal = uiFont(FontRole::Heading);
    setLayoutScale(0.5);
    QCOMPARE(px(10110), 337);
    QCOMPARE(layoutTwips(337), 10110);
    QCOMPARE(uiFont(FontRole::Heading).pixelSize(), (normal.pixelSize() + 1) / 2);
    const MainWindow main;
    QCOMPARE(main.size(), QSize(337, 201));
    QCOMPARE(main.minimumSize(), main.maximumSize());
    const HelpWindow help;
    QCOMPARE(help.size(), QSize(201, 197));
    const DisclaimerWindow disclaimer;
    QCOMPARE(disclaimer.size(), QSize(186, 128));
    // Scales above 1 are not taken: a window that fits keeps its layout.
    setLayoutScale(1.5);
    QCOMPARE(layoutScale(), 1.0);
}

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
