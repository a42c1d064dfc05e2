// Placeholder translation unit until the window back-end lands.
namespace qm {}
