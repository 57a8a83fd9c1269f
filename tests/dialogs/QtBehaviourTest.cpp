#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>

namespace tredlix {
namespace {

// The dialogs' rules lean on these; a Qt that behaves otherwise must fail here first.

TEST(QtBehaviour, AutomaticRadioGroupsReachIntoChildWidgets) {
  QWidget page;
  auto* onPage = new QRadioButton(&page);
  auto* group = new QGroupBox(&page);
  auto* inGroup = new QRadioButton(group);
  inGroup->setChecked(true);
  onPage->setChecked(true);
  // Hence explicit button groups where a page has radio buttons beside a group box that has some.
  EXPECT_FALSE(inGroup->isChecked());
}

TEST(QtBehaviour, DisabledGroupBoxKeepsItsControlsStates) {
  QGroupBox group;
  auto* box = new QCheckBox(&group);
  box->setChecked(true);
  group.setEnabled(false);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_TRUE(box->isChecked());
  group.setEnabled(true);
  EXPECT_TRUE(box->isEnabled());
}

TEST(QtBehaviour, ProgrammaticChangeSignalsOnlyARealChange) {
  QCheckBox box;
  QSignalSpy toggled(&box, &QCheckBox::toggled);
  box.setChecked(false);
  EXPECT_EQ(toggled.count(), 0);
  box.setChecked(true);
  EXPECT_EQ(toggled.count(), 1);
}

}  // namespace
}  // namespace tredlix
