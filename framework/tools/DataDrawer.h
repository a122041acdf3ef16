#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "framework/tools/FieldRow.h"
#include "framework/tools/FieldRowsVisitor.h"

namespace Morvane::Tools {

// A live view of one shared record for the debug overlay: the rows are read from the record's
// declared fields each time they are asked for. It takes no part in the game.
template <class T>
class DataDrawer : public engine::Component {
 public:
  void SetData(T* data) { data_ = data; }
  T* Data() const { return data_; }

  std::vector<FieldRow> Rows() const {
    if (!data_) return {};
    FieldRowsVisitor visitor;
    data_->VisitFields(visitor);
    return visitor.Rows();
  }

 private:
  T* data_ = nullptr;  // owned by the scene's bootstrap and installers, which outlive the view
};

}  // namespace Morvane::Tools
