/*
 * Lists the scene's records as rows of names and values in an ImGui window. Each call looks up the
 * records drawer in the current scene, asks it for its player and game views, and prints the rows
 * of those that exist. It keeps no state of its own, so it has to run inside an ImGui frame, again
 * for every frame that should show the window.
 */
#include "render/RecordsOverlay.h"

#include <imgui.h>

#include <algorithm>

#include "framework/tools/DatasDrawer.h"
#include "framework/tools/GameDataDrawer.h"
#include "framework/tools/PlayerDataDrawer.h"

namespace render {
namespace {

void DrawRows(const std::vector<Morvane::Tools::FieldRow>& rows) {
  constexpr float kIndent = 14.0f;
  // Values line up one gap right of the longest name, from the very first frame.
  float nameWidth = 0.0f;
  // A full measuring pass comes first: a name 100 px wide at depth 2 needs 100 + 2 * 14 = 128, so
  // values start 146 px right of the cursor.
  for (const auto& row : rows)
    nameWidth = std::max(nameWidth,
                         ImGui::CalcTextSize(row.name.c_str()).x + kIndent * static_cast<float>(row.depth));
  const float valueX = ImGui::GetCursorPosX() + nameWidth + 18.0f;
  for (const auto& row : rows) {
    const float indent = kIndent * static_cast<float>(row.depth);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + indent);
    ImGui::TextUnformatted(row.name.c_str());
    ImGui::SameLine(valueX);
    ImGui::TextUnformatted(row.value.c_str());
  }
}

}  // namespace

void DrawRecordsOverlay(const engine::Engine& engine, ImFont* font) {
  ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x * 0.85f, io.DisplaySize.y * 0.6f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.88f);
  if (font) ImGui::PushFont(font);
  if (ImGui::Begin("Records (F1)")) {
    const auto* drawer = engine.scene().FindObjectOfType<Morvane::Tools::DatasDrawer>(true);
    const Morvane::Tools::PlayerDataDrawer* player = drawer ? drawer->PlayerView() : nullptr;
    const Morvane::Tools::GameDataDrawer* game = drawer ? drawer->GameView() : nullptr;
    if (!player && !game) ImGui::TextUnformatted("This scene has no records to show.");
    if (player && ImGui::CollapsingHeader("PlayerData", ImGuiTreeNodeFlags_DefaultOpen))
      DrawRows(player->Rows());
    if (game && ImGui::CollapsingHeader("GameData", ImGuiTreeNodeFlags_DefaultOpen)) DrawRows(game->Rows());
  }
  // ImGui wants End even when Begin returned false for a collapsed window, so this stays outside
  // the if.
  ImGui::End();
  if (font) ImGui::PopFont();
}

}  // namespace render
