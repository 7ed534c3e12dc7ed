#pragma once
#include <QAccessible>
#include <initializer_list>

class QWidget;

// What screen readers learn about the program's controls.
namespace ZpAccessibility {
// Installs the accessible interfaces of the program's own controls: the button panels, the
// page buttons, the calculator keys and the Places arrow as buttons with a press action,
// the charity's address as a link; pageFactories add the interfaces of controls the pages
// bring (the text grids as tables of cells). Only the first call counts.
void install(std::initializer_list<QAccessible::InterfaceFactory> pageFactories = {});
// Gives the documented controls below root their accessible names and descriptions, from
// the captions and hints the program shows. A name or description already set is kept.
void nameControls(QWidget* root);
}  // namespace ZpAccessibility
