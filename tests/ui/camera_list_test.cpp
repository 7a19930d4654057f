// SPDX-License-Identifier: GPL-3.0-or-later
// The camera list of a whole site: sorted by a header, narrowed by the filter field, marked
// where cameras share an address, and kept as the user left it over the refresh every 5 s.
#include <algorithm>

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "keyboard.h"
#include "main_dialog_fixture.h"
#include "ui/main/camera_list.h"

namespace tolvane::test {
namespace {

constexpr int kSite = 300;
constexpr std::uint32_t kFirstAddress = 0x0A4D0101u;  // 10.77.1.1

class SiteList : public MainDialogFixture {
protected:
    void SetUp() override {
        MainDialogFixture::SetUp();
        main = makeMainDialog();
        for (int i = 0; i < kSite; ++i)
            addSiteCamera(i);
        pollUntilRebuild(*main);
        main->resize(main->sizeHint().width(), 600);
        main->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        main.reset();
        MainDialogFixture::TearDown();
    }

    // Camera `i` of the site: MAC 02:00:5E:10:HH:LL after i, address 10.77.1.1 + i, port
    // 8000 + i % 7, status 0xC100.
    CameraRecord& addSiteCamera(int i) {
        CameraRecord& record =
            cameras.cameraTable[static_cast<std::size_t>(cameras.appendCamera())];
        record.mac = {0x02,
                      0x00,
                      0x5E,
                      0x10,
                      static_cast<std::uint8_t>(i >> 8),
                      static_cast<std::uint8_t>(i)};
        record.ipAddress = kFirstAddress + static_cast<std::uint32_t>(i);
        record.webPort = static_cast<std::uint16_t>(8000 + i % 7);
        record.networkMode = kStaticAddressing;
        record.statusCode = 0xC100;
        return record;
    }

    // Every camera answers again, with another status.
    void answerAll(std::uint16_t statusCode) {
        for (int i = 0; i < cameras.cameraCount; ++i)
            cameras.cameraTable[static_cast<std::size_t>(i)].statusCode = statusCode;
    }

    CameraList& list() const { return *main->cameraList(); }

    // Table index of the row shown at `row`.
    int tableIndexAt(int row) const {
        const QModelIndex shown = list().model()->index(row, 0);
        return list().model()->data(shown).toString().trimmed().toInt() - 1;
    }

    std::unique_ptr<MainDialog> main;
};

TEST_F(SiteList, SortSelectionAndScrollStayOverARefreshThatChangesEveryRowAndAddsSome) {
    list().sortByColumn(2, Qt::DescendingOrder);
    // Two rows selected, as with Ctrl and a click; the keyboard's place on the second.
    list().selectRow(150);
    list().selectRow(200);
    const QModelIndex current = list().model()->index(99, 1);
    list().selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    ASSERT_EQ(cameras.selectedCamera, 200) << "the first selected row in the order shown";
    list().verticalScrollBar()->setValue(100);
    const int scrolled = list().verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    answerAll(0x8200);
    for (int i = kSite; i < kSite + 20; ++i)
        addSiteCamera(i);
    pollUntilRebuild(*main);
    QCoreApplication::processEvents();

    EXPECT_EQ(list().rowCount(), kSite + 20);
    EXPECT_EQ(list().cellTexts(0)[4], QStringLiteral("Local setup completed(8200)"));
    EXPECT_EQ(list().header()->sortIndicatorSection(), 2);
    EXPECT_EQ(list().header()->sortIndicatorOrder(), Qt::DescendingOrder);
    for (int row = 0; row < list().shownRowCount(); ++row)
        ASSERT_EQ(tableIndexAt(row), kSite + 19 - row) << "by address, highest first";
    EXPECT_EQ(list().firstSelectedRow(), 200);
    EXPECT_EQ(cameras.selectedCamera, 200);
    QList<int> selected;
    for (const QModelIndex& row : list().selectionModel()->selectedRows())
        selected << tableIndexAt(row.row());
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QList<int>{150, 200}));
    EXPECT_EQ(tableIndexAt(list().currentIndex().row()), 200);
    EXPECT_EQ(list().currentIndex().column(), 1);
    EXPECT_EQ(list().verticalScrollBar()->value(), scrolled);
}

TEST_F(SiteList, AHeaderClickSortsAndTheNumberColumnGivesBackTheOrderOfDiscovery) {
    const QHeaderView& header = *list().header();
    const auto clickHeader = [&](int column) {
        const int x = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(x, header.height() / 2));
    };
    clickHeader(3);
    ASSERT_EQ(header.sortIndicatorSection(), 3);
    for (int row = 1; row < list().shownRowCount(); ++row) {
        const int before = 8000 + tableIndexAt(row - 1) % 7;
        const int here = 8000 + tableIndexAt(row) % 7;
        ASSERT_TRUE(header.sortIndicatorOrder() == Qt::AscendingOrder ? before <= here
                                                                      : before >= here)
            << "row " << row;
    }

    clickHeader(0);
    if (header.sortIndicatorOrder() != Qt::AscendingOrder)
        clickHeader(0);
    ASSERT_EQ(header.sortIndicatorSection(), 0);
    for (int row = 0; row < list().shownRowCount(); ++row)
        ASSERT_EQ(tableIndexAt(row), row);
}

TEST_F(SiteList, TheFilterFindsByMacAddressOrPortAndEscClearsIt) {
    ASSERT_TRUE(main->filterRow()->isVisible()) << "shown with the list";
    ASSERT_TRUE(activate(main.get()));
    QTest::keyClick(main->windowHandle(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(main->filterField()->hasFocus()) << "Ctrl+F";

    QTest::keyClicks(main->filterField(), QStringLiteral("02:00:5e:10:00:2a"));
    EXPECT_EQ(list().shownRowCount(), 1);
    EXPECT_EQ(tableIndexAt(0), 0x2A);
    EXPECT_EQ(main->shownCount()->text(), QStringLiteral("1 of 300 cameras shown"));

    main->filterField()->setText(QStringLiteral("10.77.1.25"));
    // 10.77.1.25 and 10.77.1.250 to .255
    EXPECT_EQ(list().shownRowCount(), 7);
    main->filterField()->setText(QStringLiteral("8006"));
    EXPECT_EQ(list().shownRowCount(), kSite / 7 + (kSite % 7 > 6 ? 1 : 0));
    main->filterField()->setText(QStringLiteral("no such camera"));
    EXPECT_EQ(list().shownRowCount(), 0);

    QTest::keyClick(main->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(main->filterField()->text().isEmpty());
    EXPECT_EQ(list().shownRowCount(), kSite);
    EXPECT_TRUE(main->shownCount()->text().isEmpty());
    EXPECT_TRUE(main->isVisible()) << "Esc emptied the filter and closed nothing";
    QTest::keyClick(main->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(main->isVisible()) << "with nothing to clear, Esc closes as before";
}

TEST_F(SiteList, TheFilterKeepsItsRowsOverARefreshAndGivesTheSelectionBackWhenCleared) {
    list().selectRow(42);
    main->filterField()->setText(QStringLiteral("10.77.1.1"));
    const int shown = list().shownRowCount();
    EXPECT_EQ(list().firstSelectedRow(), -1) << "camera 42 at 10.77.1.43 is filtered out";
    EXPECT_EQ(cameras.selectedCamera, 42) << "as after a click on empty space";

    answerAll(0x8200);
    pollUntilRebuild(*main);
    EXPECT_EQ(list().shownRowCount(), shown);

    main->filterField()->clear();
    EXPECT_EQ(list().firstSelectedRow(), 42);
}

TEST_F(SiteList, CamerasAtOneAddressAreMarkedAndNamedUnderTheList) {
    EXPECT_FALSE(main->conflictLine()->isVisible());
    // Three new cameras at the factory default, one at this computer's address (192.168.1.10).
    for (int i = kSite; i < kSite + 3; ++i)
        addSiteCamera(i).ipAddress = 0xC0A800FDu;
    addSiteCamera(kSite + 3).ipAddress = 0xC0A8010Au;
    // Two without an address yet conflict with nobody.
    addSiteCamera(kSite + 4).ipAddress = 0;
    addSiteCamera(kSite + 5).ipAddress = 0;
    pollUntilRebuild(*main);

    EXPECT_TRUE(main->conflictLine()->isVisible());
    EXPECT_EQ(main->conflictNotice()->text(),
              "3 cameras use the address 192.168.0.253. A camera uses 192.168.1.10, the address "
              "of this computer. Set each of these cameras up so that it gets an address of its "
              "own.");
    EXPECT_EQ(list().conflictTip(kSite), "Another camera in the list uses this address.");
    EXPECT_EQ(list().conflictTip(kSite + 3), "This computer uses this address.");
    EXPECT_TRUE(list().conflictTip(0).isEmpty());
    EXPECT_TRUE(list().conflictTip(kSite + 4).isEmpty());
    EXPECT_EQ(list().cellTexts(kSite)[2], QStringLiteral("192.168.  0.253"))
        << "the row's texts stay as they are";

    // Set up, the cameras report addresses of their own.
    for (int i = kSite; i < kSite + 4; ++i)
        cameras.cameraTable[static_cast<std::size_t>(i)].ipAddress =
            0xC0A80164u + static_cast<std::uint32_t>(i);
    pollUntilRebuild(*main);
    EXPECT_FALSE(main->conflictLine()->isVisible());
    EXPECT_TRUE(list().conflictTip(kSite).isEmpty());
}

}  // namespace
}  // namespace tolvane::test
