#include "framework/installers/InjectionVisitor.h"

namespace Morvane {

void InjectionVisitor::Reference(std::string_view name, engine::RefSlot& slot) {
  // Inside a record only the unnamed reference of an interface field is the field itself.
  if (insideRecord_ && !name.empty()) return;
  for (engine::Object* injection : injections_)
    if (slot.Accepts(injection)) slot.Set(injection);
}

void InjectionVisitor::Record(std::string_view, engine::RecordSlot& slot) {
  if (insideRecord_) return;
  insideRecord_ = true;
  slot.VisitFields(*this);
  insideRecord_ = false;
}

}  // namespace Morvane
