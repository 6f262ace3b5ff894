// Writes every generated sprite of the game under the folder given on the command line:
//   Items/<item name>.png, <tool>.png (Axe, PickAxe, Knife, Bow: the toolbar names them so),
//   Structures/<recipe>.png, Character0..3.png, Stars.png, Spin/1..6.png, Loading/1..5.png, Hints/<resource>.png, UI/<part>.png,
//   Hud/<mark>.png, AppIcon.png (the window's icon)
// With --app-icons FOLDER NAME it writes the game's icon for the desktop's icon theme instead:
//   FOLDER/<n>x<n>/apps/NAME.png for every size the theme is given.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sprites/hud_art.h"
#include "tools/sprites/item_icons.h"
#include "tools/sprites/pictures.h"
#include "tools/sprites/ui_art.h"

namespace {

constexpr int kIconSize = 128;
int g_failures = 0;

void save(const sprites::Canvas& canvas, const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (!canvas.writePng(path)) {
    std::fprintf(stderr, "make_sprites: cannot write %s\n", path.c_str());
    ++g_failures;
  }
}

void saveIcons(const std::vector<sprites::NamedDrawing>& icons, const std::filesystem::path& folder) {
  for (const sprites::NamedDrawing& icon : icons) {
    sprites::Canvas canvas(kIconSize, kIconSize);
    icon.draw(canvas);
    save(canvas, folder / (icon.name + ".png"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--app-icons") {
    for (const int size : sprites::kAppIconSizes) {
      const std::string square = std::to_string(size) + "x" + std::to_string(size);
      save(sprites::appIcon(size), std::filesystem::path(argv[2]) / square / "apps" / (std::string(argv[3]) + ".png"));
    }
    return g_failures == 0 ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sprites <output folder>\n       make_sprites --app-icons <icon theme folder> <icon name>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  saveIcons(sprites::itemIcons(), root / "Items");
  saveIcons(sprites::toolIcons(), root);
  saveIcons(sprites::structureIcons(), root / "Structures");
  saveIcons(sprites::characterPortraits(), root);
  for (int i = 0; i < 6; ++i) save(sprites::wheelFace(i), root / "Spin" / (std::to_string(i + 1) + ".png"));
  for (int n = 1; n <= 5; ++n) save(sprites::loadingPicture(n), root / "Loading" / (std::to_string(n) + ".png"));
  for (const char* resource : {"Apple", "Coconut", "Wood", "Stone", "Fiber", "Metal"}) {
    save(sprites::hintPicture(resource), root / "Hints" / (std::string(resource) + ".png"));
  }
  save(sprites::ratingStars(), root / "Stars.png");
  save(sprites::appIcon(sprites::kWindowIconSize), root / "AppIcon.png");
  for (const sprites::NamedCanvas& part : sprites::uiBasics()) save(part.canvas, root / "UI" / (part.name + ".png"));
  for (const sprites::NamedCanvas& part : sprites::hudArt()) save(part.canvas, root / "Hud" / (part.name + ".png"));
  return g_failures == 0 ? 0 : 1;
}
