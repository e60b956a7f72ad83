/*
 * Opens the info window in German and in English and shows each sheet by triggering its menu
 * action. It then checks every non-empty label: the label's wrapped text must lie inside the
 * outline that holds the label's top left, inset by one pixel, and must not touch the text of any
 * other label. The data slot finds the sheet actions itself, so a new sheet entry is covered
 * without being listed.
 */
#include "app/application.h"
#include "info_window/info_window.h"
#include "support/gui_test_main.h"
#include "text/bitext.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <memory>

// Every caption and value of every sheet stays inside the box it stands in, and no two texts
// touch, at the screen scale the suite runs with (it runs at 1 and at 2).
namespace
{

// Outlines that boxOf searches in this order; the first whose area holds the label is taken.
const char* const kShapes[] = {"Shape1", "Shape2", "Shape3"};

// Where a label's text is drawn: broken at blanks within the label's width from its top left.
QRect textRect(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    // The 100000-pixel height lets the text wrap to as many lines as it needs, so the result has
    // its full height, moved to the label's place in its parent.
    return metrics
        .boundingRect(QRect(0, 0, label.width(), 100000),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text())
        .translated(label.pos());
}

// The inside of the outline whose area holds the label's top left.
QRect boxOf(const QWidget& window, const QLabel& label)
{
    for (const char* name : kShapes) {
        const QRect outline = window.findChild<QWidget*>(QString::fromUtf8(name))->geometry();
        if (outline.contains(label.pos()))
            return outline.adjusted(1, 1, -1, -1);
    }
    // No outline holds the label. The empty rect contains no text, so the check fails for that
    // label.
    return {};
}

} // namespace

class InfoWindowBoxesTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { app::prepareApplication(); }

    void textsInsideTheirBoxes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("entry");
        const text::Language german = text::Language::German;
        const auto window = std::make_unique<info_window::InfoWindow>(nullptr, german);
        QStringList entries;
        for (const QAction* action : window->findChildren<QAction*>()) {
            // Keeps only sheet actions: entries with a submenu, actions not named with mnu, and
            // mnuleer are left out.
            if (!action->menu() && action->objectName().startsWith(u"mnu") &&
                action->objectName() != u"mnuleer")
                entries << action->objectName();
        }
        // 31 sheet actions are expected, the same list that sheetsFitTheirLabels in the layout
        // file names by hand.
        QCOMPARE(entries.size(), 31);
        for (int language : {0, 1}) {
            for (const QString& entry : entries)
                QTest::addRow("%s %s", qPrintable(entry), language == 0 ? "de" : "en")
                    << language << entry;
        }
    }

    void textsInsideTheirBoxes()
    {
        QFETCH(int, language);
        QFETCH(QString, entry);
        const text::Language shown =
            language == 0 ? text::Language::German : text::Language::English;
        const auto window = std::make_unique<info_window::InfoWindow>(nullptr, shown);
        window->findChild<QAction*>(entry)->trigger();

        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->text().isEmpty())
                continue;
            const QRect text = textRect(*label);
            const QRect box = boxOf(*window, *label);
            QVERIFY2(box.contains(text), qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                                                        .arg(label->objectName(), label->text())
                                                        .arg(text.x())
                                                        .arg(text.y())
                                                        .arg(text.width())
                                                        .arg(text.height())));
            // Unlike textsApart in the layout file, this check lets no text share the font's
            // descent: any overlap fails.
            for (const QLabel* other : labels) {
                if (other != label && !other->text().isEmpty())
                    QVERIFY2(!text.intersects(textRect(*other)),
                             qPrintable(label->objectName() + u' ' + other->objectName()));
            }
        }
    }
};

TYRVANE_GUI_TEST_MAIN(InfoWindowBoxesTest)
#include "test_info_window_boxes.moc"
