// The main window: the button panels' registry.
#include "pages/calendar/CalendarPage.h"
#include "pages/notes/NotesPage.h"
#include "platform/ZpPlatform.h"
#include "shell/TZPMainForm.h"
#include "ui/ZpButtonPanel.h"
#include "ui/ZpColors.h"
#include "ui/ZpShape.h"

void TZPMainForm::AddButtonPanel(ZpButtonPanel* panel) {
  m_buttonPanels << panel;
  connect(panel, &ZpButtonPanel::shapeMouseUpDown, this,
          [this, panel] { AnyButtonMouseUpDown(panel); });
}

void TZPMainForm::RunPanelCommand(ZpButtonPanel* panel) {
  if (!panel) return;
  const QString name = panel->objectName();
  auto is = [&name](const char* command) { return name.startsWith(QLatin1String(command)); };
  // A hidden window comes back only through the tray icon.
  if (is("Done") && ZpPlatform::TrayIconReachable(TrayIcon)) hide();
  if (is("Help")) ShowHelp();
  if (is("InsertReminder")) m_calendar->InsertReminder();
  if (is("EditReminder")) m_calendar->EditReminder();
  if (is("DeleteReminder")) m_calendar->DeleteReminder();
  if (is("SaveReminder")) m_calendar->SaveReminder();
  if (is("CancelReminder")) m_calendar->CancelReminder();
  if (is("InsertNote")) m_notes->InsertNote();
  if (is("EditNote")) m_notes->EditNote();
  if (is("DeleteNote")) m_notes->DeleteNote();
  if (is("SaveNote")) m_notes->SaveNote();
  if (is("CancelNote")) m_notes->CancelNote();
}

void TZPMainForm::AnyButtonMouseUpDown(ZpButtonPanel* panel) {
  if (!ButtonEnabled(panel)) return;
  if (panel->outerBevel() == ZpButtonPanel::Bevel::Lowered) {
    panel->setOuterBevel(ZpButtonPanel::Bevel::Raised);
    RunPanelCommand(panel);
  } else {
    panel->setOuterBevel(ZpButtonPanel::Bevel::Lowered);
  }
}

void TZPMainForm::EnableButton(bool enable, ZpButtonPanel* panel) {
  if (!panel) return;
  if (panel == DoneButtonPanel) {
    m_doneWanted = enable;
    enable = enable && ZpPlatform::TrayIconReachable(TrayIcon);
  }
  panel->setCaptionColor(enable ? ZpColors::navy() : ZpColors::grey());
  panel->shape()->setPen(enable ? ZpColors::navy() : ZpColors::grey(), enable ? 2 : 1);
  panel->setOuterBevel(enable ? ZpButtonPanel::Bevel::Raised : ZpButtonPanel::Bevel::Flat);
}

void TZPMainForm::EnableAllButtons(bool enable) {
  ButtonsPanel->setEnabled(enable);
}

bool TZPMainForm::ButtonEnabled(ZpButtonPanel* panel) const {
  return panel && panel->captionColor() == ZpColors::navy();
}
