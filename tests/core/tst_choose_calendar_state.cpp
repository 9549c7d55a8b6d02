// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-order rules: the drop-downs start from the order in use, so opening the screen
// loses nothing; every pick composes, applies and stores the order at once.
#include "screens/choose_calendar_state.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using Ids = QList<CalendarId>;
constexpr auto G = CalendarId::Greg;
constexpr auto O = CalendarId::Orvel;
constexpr auto S = CalendarId::Shamsi;
constexpr auto H = CalendarId::Hijri;
constexpr int none = 4; // the none item of the second and third drop-downs

// A store that records what it was asked to write.
struct Recorder
{
    QList<Ids> writes;
    MyChooseCalendarState::Store store()
    {
        return [this](const Ids& ids) {
            writes.append(ids);
            return true;
        };
    }
};
} // namespace

class TestChooseCalendarState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixed fault: merely opening the screen used to replace the order by Gregorian alone,
    // losing the order chosen before. The drop-downs now show the order in use and opening
    // writes nothing.
    void openingKeepsOrder_data()
    {
        QTest::addColumn<Ids>("display");
        QTest::addColumn<QList<int>>("shown"); // item index per drop-down, -1 the hint

        QTest::newRow("Gregorian alone") << Ids{G} << QList<int>{0, none, none};
        QTest::newRow("Orvel, Shamsi") << Ids{O, S} << QList<int>{1, 2, none};
        QTest::newRow("all three") << Ids{S, G, O} << QList<int>{2, 0, 1};
        QTest::newRow("repeated") << Ids{S, S} << QList<int>{2, 2, none};
        QTest::newRow("lunar first") << Ids{H, O} << QList<int>{3, 1, none};
        QTest::newRow("lunar last") << Ids{G, S, H} << QList<int>{0, 2, 3};
    }
    void openingKeepsOrder()
    {
        QFETCH(Ids, display);
        QFETCH(QList<int>, shown);

        CalenderKind kind;
        kind.display = display;
        Recorder recorder;
        MyChooseCalendarState state(kind, recorder.store());
        for (int slot = 0; slot < 3; ++slot)
            QCOMPARE(state.shownItem(slot).value_or(-1), shown.at(slot));
        QCOMPARE(kind.display, display);
        QVERIFY(recorder.writes.isEmpty());
        // What the drop-downs hold composes the same order back.
        QCOMPARE(MyChooseCalendarState::compose(state.picks()), display);
    }

    // With no order at all every drop-down shows its hint.
    void noOrderShowsHints()
    {
        CalenderKind kind;
        Recorder recorder;
        MyChooseCalendarState state(kind, recorder.store());
        for (int slot = 0; slot < 3; ++slot)
            QVERIFY(!state.shownItem(slot));
        QCOMPARE(MyChooseCalendarState::compose(state.picks()), Ids{G});
    }

    // The composing rule, with the examples of the rule's own description.
    void compose_data()
    {
        QTest::addColumn<QList<int>>("items"); // per drop-down: -1 unpicked, else item index
        QTest::addColumn<Ids>("order");

        QTest::newRow("nothing picked") << QList<int>{-1, -1, -1} << Ids{G};
        QTest::newRow("Orvel, none, Gregorian") << QList<int>{1, none, 0} << Ids{O, G};
        QTest::newRow("second Shamsi alone") << QList<int>{-1, 2, -1} << Ids{S};
        QTest::newRow("third alone") << QList<int>{-1, -1, 1} << Ids{O};
        QTest::newRow("Shamsi twice") << QList<int>{2, 2, -1} << Ids{S, S};
        QTest::newRow("none, none") << QList<int>{0, none, none} << Ids{G};
        QTest::newRow("three") << QList<int>{2, 1, 0} << Ids{S, O, G};
        QTest::newRow("lunar and Orvel") << QList<int>{3, none, 1} << Ids{H, O};
    }
    void compose()
    {
        QFETCH(QList<int>, items);
        QFETCH(Ids, order);
        std::array<std::optional<CalendarPick>, 3> picks;
        for (int slot = 0; slot < 3; ++slot) {
            if (items.at(slot) >= 0)
                picks[std::size_t(slot)] = MyChooseCalendarState::pickOfItem(items.at(slot));
        }
        QCOMPARE(MyChooseCalendarState::compose(picks), order);
    }

    // Each pick applies to the shared order and to the store at once, on top of the order the
    // drop-downs started from.
    void picksApplyAndStore()
    {
        CalenderKind kind;
        kind.display = Ids{O, S};
        Recorder recorder;
        MyChooseCalendarState state(kind, recorder.store());
        QSignalSpy changed(&state, &ScreenState::changed);

        state.pick(2, 0); // third: Gregorian
        QCOMPARE(kind.display, (Ids{O, S, G}));
        state.pick(1, none); // second: none
        QCOMPARE(kind.display, (Ids{O, G}));
        state.pick(0, 0); // first: Gregorian, so Gregorian twice
        QCOMPARE(kind.display, (Ids{G, G}));
        QCOMPARE(recorder.writes, (QList<Ids>{Ids{O, S, G}, Ids{O, G}, Ids{G, G}}));
        QCOMPARE(changed.count(), 3);
    }

    // The first drop-down has no none item; a pick outside a drop-down's items changes nothing.
    void firstOffersNoNone()
    {
        const QStringList first = MyChooseCalendarState::itemTexts(0, u"en_US");
        QCOMPARE(first, (QStringList{QStringLiteral("  Gregorian"), QStringLiteral("  Orvel"),
                                     QStringLiteral("  Shamsi"), QStringLiteral("  Hijri")}));
        QCOMPARE(MyChooseCalendarState::itemTexts(1, u"en_US").last(), QStringLiteral("  None"));
        QCOMPARE(MyChooseCalendarState::itemTexts(2, u"fa_IR").size(), 5);
        QCOMPARE(MyChooseCalendarState::itemTexts(2, u"ar").at(3), QStringLiteral("  الهجري"));

        CalenderKind kind;
        kind.display = Ids{S};
        Recorder recorder;
        MyChooseCalendarState state(kind, recorder.store());
        state.pick(0, none);
        state.pick(3, 0);
        state.pick(1, none + 1);
        state.pick(1, -1);
        QCOMPARE(kind.display, Ids{S});
        QVERIFY(recorder.writes.isEmpty());
    }

    // A store that fails does not stop the order from applying to the running application,
    // and the state says the pick will not be remembered (it said nothing); the next pick that
    // is stored clears it.
    void failedStoreStillApplies()
    {
        CalenderKind kind;
        kind.display = Ids{G};
        bool writable = false;
        MyChooseCalendarState state(kind, [&](const Ids&) { return writable; });
        QVERIFY(!state.storeFailed());
        state.pick(0, 1);
        QCOMPARE(kind.display, Ids{O});
        QVERIFY(state.storeFailed());
        writable = true;
        state.pick(0, 2);
        QCOMPARE(kind.display, Ids{S});
        QVERIFY(!state.storeFailed());
    }

    // The layout's drop-down shows what is in use; a pick stores it and the order is left as it
    // was; an item outside the two changes nothing; a refused store is said as for the order.
    void layoutPick()
    {
        CalenderKind kind;
        kind.display = Ids{O, S, G};
        HomeLayout held = HomeLayout::SideBySide;
        bool writable = true;
        QList<HomeLayout> writes;
        MyChooseCalendarState state(kind, Recorder().store());
        QCOMPARE(state.layoutItem(), std::nullopt);
        state.attachLayout([&] { return held; },
                           [&](HomeLayout layout) {
                               writes.append(layout);
                               held = layout;
                               return writable;
                           });
        QCOMPARE(state.layoutItem(), std::optional(1));
        QSignalSpy changed(&state, &ScreenState::changed);
        state.pickLayout(0);
        QCOMPARE(writes, QList<HomeLayout>{HomeLayout::Stacked});
        QCOMPARE(state.layoutItem(), std::optional(0));
        QCOMPARE(changed.size(), 1);
        for (int outside : {-1, 2})
            state.pickLayout(outside);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(kind.display, (Ids{O, S, G}));
        writable = false;
        state.pickLayout(1);
        QVERIFY(state.storeFailed());
    }
};

QTEST_GUILESS_MAIN(TestChooseCalendarState)
#include "tst_choose_calendar_state.moc"
