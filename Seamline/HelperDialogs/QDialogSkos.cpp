/*
 * Splits a two-digit code into two bevel variants, shows each on its own link button and writes
 * the clicked one, or 0 from the third button, back into the same integer. Cancelling leaves the
 * caller's code untouched, and the pointer must stay valid while the dialog is open.
 */
#include "QDialogSkos.h"

#include <QIcon>

#include "SLHelpers.h"
#include "ui_QDialogSkos.h"

namespace {

struct BevelVariant {
  const char* icon;
  int text;
};

// Variants 1 to 5.
constexpr BevelVariant kBevelVariants[] = {
    {":/images/res/Skos_1st.ico", 30568},      {":/images/res/Skos_1st_angl.ico", 30569},
    {":/images/res/Skos_1st_sk.ico", 30567},   {":/images/res/Skos_2st.ico", 30570},
    {":/images/res/Skos_2st_angl.ico", 30571},
};

}  // namespace

// The digits are kept in members, apart from the integer that Choose() overwrites. With 34 the
// first button offers variant 4 and the second variant 3; with 4 the tens are 0 and the second
// button is hidden.
QDialogSkos::QDialogSkos(QWidget* parent, int32_t* piTypeSkos)
    : QDialogBase(parent, 1618),
      piTypeSkos_(piTypeSkos),
      iTypeSkos1_(*piTypeSkos % 10),
      iTypeSkos2_(*piTypeSkos / 10),
      ui(new Ui::QDialogSkos) {
  ui->setupUi(this);
  ShowVariant(ui->linkButton_1, iTypeSkos1_);
  if (iTypeSkos2_ > 0)
    ShowVariant(ui->linkButton_2, iTypeSkos2_);
  else
    ui->linkButton_2->hide();
  connect(ui->linkButton_1, &QPushButton::clicked, this, [this] { Choose(iTypeSkos1_); });
  connect(ui->linkButton_2, &QPushButton::clicked, this, [this] { Choose(iTypeSkos2_); });
  connect(ui->linkButton_3, &QPushButton::clicked, this, [this] { Choose(0); });
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  ui->linkButton_1->setFocus();
}

QDialogSkos::~QDialogSkos() { delete ui; }

// A known variant sets the button's picture and caption; any other keeps the form's caption
// without a picture.
void QDialogSkos::ShowVariant(QCommandLinkButton* button, int32_t variant) {
  if (variant < 1 || variant > static_cast<int32_t>(std::size(kBevelVariants))) {
    button->setIcon(QIcon());
    return;
  }
  // Variants count from 1 and the table from 0: variant 5 is entry 4.
  const BevelVariant& shown = kBevelVariants[variant - 1];
  button->setIcon(QIcon(QString::fromLatin1(shown.icon)));
  button->setText(QLoadStr(shown.text));
}

void QDialogSkos::Choose(int32_t variant) {
  *piTypeSkos_ = variant;
  accept();
}
