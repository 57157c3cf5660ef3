// The notice window, the question dialog and the list dialog.
#include <QApplication>
#include <QCommandLinkButton>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>

#include "DialogFixture.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogListBox.h"
#include "QDialogMessage.h"
#include "QDialogQuestion.h"

namespace seamline::test {
namespace {

class MessageDialogsTest : public DialogTest {
 protected:
  // Runs a list dialog of the kind with the queued actions; the kind variable and strings after it.
  struct ListResult {
    int result;
    slTypeDialogListBox kind;
    std::vector<std::wstring> strings;
    // Starting value handed to the dialog by pointer; it stays -1 when no density is written.
    double density = -1;
  };
  ListResult RunList(slTypeDialogListBox kind, const std::function<void()>& queue) {
    ListResult out{0, kind, {}};
    // exec() blocks until the dialog ends, so the expected window and the actions have to be
    // queued before it.
    dialogs().Expect("QDialogListBox");
    queue();
    QDialogListBox dialog(nullptr, out.kind, out.strings, &out.density);
    out.result = dialog.exec();
    return out;
  }
};

TEST_F(MessageDialogsTest, TheNoticeWindowStaysUntilItsOwnerDeletesIt) {
  auto* notice = new QDialogMessage(nullptr, L"Обработка обозначений...", L"Анализ");
  EXPECT_EQ(notice->windowTitle(), "Анализ");
  EXPECT_FALSE(notice->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  dialogs().Expect("QDialogMessage");
  // Esc, Return, close() and a reject are tried in turn, and the notice must still be visible
  // after them.
  dialogs().Key("", "esc");
  dialogs().Key("", "return");
  dialogs().Call([](QWidget& window) { window.close(); });
  dialogs().Reject();
  notice->show();
  // show() returns at once, so events are processed here before the visibility is checked.
  QApplication::processEvents();
  EXPECT_TRUE(notice->isVisible());
  // A null argument keeps that part as it was: here only the title changes, below only the text.
  notice->SetTextMessage(nullptr, L"Анализ 2");
  EXPECT_EQ(notice->windowTitle(), "Анализ 2");
  EXPECT_EQ(notice->findChild<QLabel*>("label")->text(), "Обработка обозначений...");
  notice->SetTextMessage(L"Готово", nullptr);
  EXPECT_EQ(notice->findChild<QLabel*>("label")->text(), "Готово");
  ASSERT_FALSE(dialogs().Windows().empty());
  EXPECT_FALSE(dialogs().Windows().back().modal);
  // The notice was created without a parent, so the test has to delete it itself.
  delete notice;
}

TEST_F(MessageDialogsTest, TheQuestionAcceptsOnItsFirstButtonAndOnEnter) {
  // An empty key means a click on the named button; otherwise the key is sent. The result is what
  // exec() must return, 1 for accepted and 0 for rejected.
  struct Case {
    std::string object, key;
    int result;
  };
  for (const Case& c : {Case{"linkButton_Ok", "", 1}, Case{"", "return", 1}, Case{"linkButton_Cancel", "", 0},
                        Case{"", "esc", 0}}) {
    QDialogQuestion question(nullptr);
    // The third argument chooses the target: 0 the labels, 1 the accepting button, 2 the
    // cancelling one. The call with 3 must leave the texts checked below as they are.
    question.SetTextDialogAndButton(32272, 0, 0, nullptr);
    question.SetTextDialogAndButton(L"Да", L"Продолжить", 1, nullptr);
    question.SetTextDialogAndButton(0, 32273, 2, nullptr);
    question.SetTextDialogAndButton(1, 1, 3, nullptr);
    EXPECT_EQ(question.findChild<QLabel*>("label_1")->text(), Q(32272));
    EXPECT_EQ(question.findChild<QLabel*>("label_2")->text(), "");
    auto* ok = question.findChild<QCommandLinkButton*>("linkButton_Ok");
    EXPECT_EQ(ok->text(), "Да");
    EXPECT_EQ(ok->description(), "Продолжить");
    auto* cancel = question.findChild<QCommandLinkButton*>("linkButton_Cancel");
    // Zero was passed for the text of this button, so only its description changes.
    EXPECT_EQ(cancel->text(), "CommandLinkButton");
    EXPECT_EQ(cancel->description(), Q(32273));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    EXPECT_EQ(question.minimumSize(), QSize(400, 400));
    EXPECT_EQ(question.maximumSize(), QSize(400, 400));
    dialogs().Expect("QDialogQuestion");
    c.key.empty() ? dialogs().Click(c.object) : dialogs().Key(c.object, c.key);
    EXPECT_EQ(question.exec(), c.result) << c.object << c.key;
  }
}

TEST_F(MessageDialogsTest, ListsReturnTheChosenEntries) {
  std::vector<std::wstring> names;
  std::vector<double> densities;
  // One load fills both vectors, and an index means the same material in each: names[2] goes with
  // densities[2].
  stDBParamMaterial materials{&names, &densities};
  ASSERT_TRUE(LoadDataBase(slBDListMaterialOther, &materials, "MaterialOther", {}, true, {}));
  // Row 2 is chosen below, counted from 0, so three names are the least the test can work with.
  ASSERT_GE(names.size(), 3u);

  ListResult material = RunList(slDialogListBoxMaterial, [&] {
    dialogs().ChooseRow("listWidget", 2);
    dialogs().Key("listWidget", "enter");
  });
  EXPECT_EQ(material.result, 1);
  EXPECT_EQ(material.strings, std::vector<std::wstring>{names[2]});
  EXPECT_DOUBLE_EQ(material.density, densities[2]);
  EXPECT_EQ(material.kind, slDialogListBoxMaterial);
  EXPECT_EQ(dialogs().Windows().back().title, Wide(Q(30559).toUpper()));

  std::vector<std::wstring> templates;
  ASSERT_TRUE(LoadDataBase(slBDTextTT, &templates, "TemplateTT", {}, true, {}));
  ListResult three = RunList(slDialogListBoxSsilkaTT, [&] {
    // ChooseRow makes the first selection and setSelected adds rows 1 and 3 to it. Leaving out row
    // 2 shows that just the selected entries come back, in list order.
    dialogs().ChooseRow("listWidget", 0);
    dialogs().Call([](QWidget& window) {
      auto* list = window.findChild<QListWidget*>("listWidget");
      list->item(1)->setSelected(true);
      list->item(3)->setSelected(true);
    });
    dialogs().Key("listWidget", "enter");
  });
  EXPECT_EQ(three.strings.size(), 3u);
  EXPECT_EQ(three.strings, (std::vector<std::wstring>{templates[0], templates[1], templates[3]}));

  // Enter with nothing selected must not end the dialog: it is still visible after the key, and
  // Esc then closes it with result 0.
  ListResult none = RunList(slDialogListBoxTT, [&] {
    dialogs().Call([](QWidget& window) { window.findChild<QListWidget*>("listWidget")->clearSelection(); });
    dialogs().Key("listWidget", "enter");
    dialogs().Call([](QWidget& window) { EXPECT_TRUE(window.isVisible()); });
    dialogs().Key("", "esc");
  });
  EXPECT_EQ(none.result, 0);
  EXPECT_TRUE(none.strings.empty());

  // The answer comes back in the kind variable here: row 3 turns slDialogListBoxWeld into
  // slDialogListNoWeld.
  ListResult weld = RunList(slDialogListBoxWeld, [&] {
    dialogs().ChooseRow("listWidget", 3);
    dialogs().Key("listWidget", "enter");
  });
  EXPECT_EQ(weld.kind, slDialogListNoWeld);

  // Enter alone, with no row chosen by the test, must give the 1 : 1 scale.
  ListResult scale = RunList(slDialogListBoxScale, [&] { dialogs().Key("listWidget", "enter"); });
  EXPECT_EQ(scale.kind, slDialogListScale_1_1);

  ListResult escaped = RunList(slDialogListBoxScale, [&] { dialogs().Key("", "esc"); });
  // Esc leaves the kind as it was passed in, which tells it apart from a choice and from the
  // menu's slDialogListClose.
  EXPECT_EQ(escaped.kind, slDialogListBoxScale);
  EXPECT_TRUE(escaped.strings.empty());
}

TEST_F(MessageDialogsTest, TheListMenuClosesOrAsksForTheEditor) {
  const auto viaMenu = [&](slTypeDialogListBox kind, int textId) {
    return RunList(kind, [&, textId] {
      // The menu choice is queued before the event that opens the menu, since sendEvent returns
      // only after the event has been handled.
      dialogs().Menu(Wide(Q(textId)));
      dialogs().Call([](QWidget& window) {
        // The event can live on the stack because sendEvent, unlike postEvent, does not take
        // ownership of it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&window, &event);
      });
    });
  };
  ListResult closed = viaMenu(slDialogListBoxTT, 32209);
  EXPECT_EQ(closed.kind, slDialogListClose);
  EXPECT_TRUE(closed.strings.empty());
  ListResult edit = viaMenu(slDialogListBoxOtherTT, 32179);
  EXPECT_EQ(edit.kind, slDialogListEdit);
  ListResult scaleMenu = viaMenu(slDialogListBoxScale, 32211);
  EXPECT_EQ(scaleMenu.kind, slDialogListClose);

  // The scale items are the text of 32240 with the suffix as written.
  std::vector<std::wstring> strings;
  // This dialog is only built, not run, since its items can be read without showing it.
  slTypeDialogListBox kind = slDialogListBoxScale;
  QDialogListBox scale(nullptr, kind, strings, nullptr);
  auto* list = scale.findChild<QListWidget*>("listWidget");
  // A wrong count stops the test here, before item(3) could return null.
  ASSERT_EQ(list->count(), 6);
  // In this item the scale follows the prefix directly, while the first item has a space between
  // them; the expected texts keep that difference.
  EXPECT_EQ(list->item(3)->text(), Q(32240) + "2,5 : 1");
  EXPECT_EQ(list->item(0)->text(), Q(32240) + " 1 : 2");
  EXPECT_EQ(scale.minimumSize(), scale.maximumSize());
}

}  // namespace
}  // namespace seamline::test
