// Keeps the game library non-empty while its folders are still being filled.
namespace game_library_anchor {
int Anchor() { return 0; }
}  // namespace game_library_anchor
