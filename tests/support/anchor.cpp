// Keeps test_support non-empty.
namespace test_support_anchor { int Anchor() { return 0; } }
