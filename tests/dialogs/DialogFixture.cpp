/*
 * Builds the dialog that the tests operate and gives each test its own application object in
 * g_CSeamline, created after the base fixture is up and deleted before it goes down. The file
 * helpers resolve names in the library's configuration folder.
 */
#include "DialogFixture.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

#include "SLConfigFiles.h"
#include "SLEntry.h"

namespace seamline::test {

// The host script finds the dialog and its widgets by these object names, so renaming one breaks
// the tests that click or type into it.
TestDialog::TestDialog(int id, QWidget* parent) : QDialogBase(parent, id) {
  setObjectName("TestDialog");
  auto* layout = new QVBoxLayout(this);
  combo = new QComboBoxSL(this);
  combo->setObjectName("cBox_Value");
  text = new QTextEdit(this);
  text->setObjectName("textEdit");
  auto* buttons = new QHBoxLayout();
  okButton = new QPushButton("OK", this);
  okButton->setObjectName("okButton");
  cancelButton = new QPushButton("Cancel", this);
  cancelButton->setObjectName("cancelButton");
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  layout->addWidget(combo);
  layout->addWidget(text);
  layout->addLayout(buttons);
  connect(okButton, &QPushButton::clicked, this, &QDialogBase::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
}

void DialogTest::SetUp() {
  CoreTest::SetUp();
  // A failure returns from SetUp here, before settings() dereferences the object.
  ASSERT_TRUE(CreateCSeamline(false));
  settings().lParCom = 0;
  settings().lParCom1 = 0;
  settings().lParCom2 = 0;
  settings().lParCom4 = 0;
}

void DialogTest::TearDown() {
  delete g_CSeamline;
  g_CSeamline = nullptr;
  CoreTest::TearDown();
}

std::filesystem::path DialogTest::ConfigPath(const std::wstring& name) const {
  return std::filesystem::path(ToUtf8(GetPathLibConfigFile(name.c_str())));
}

std::vector<char> DialogTest::ConfigFile(const std::wstring& name) const {
  std::ifstream in(ConfigPath(name), std::ios::binary);
  // A file that did not open yields an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace seamline::test
