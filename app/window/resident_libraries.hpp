#pragma once
// Graphics and sound drivers keep some allocations in their own globals until
// the process ends. When SDL unloads them at shutdown that memory looks
// leaked to the leak checker of the test builds; keeping the libraries loaded
// to the very end leaves it reachable, so the checker still watches ours.

namespace frontend {

/// In builds with AddressSanitizer: every library loaded so far stays loaded
/// until the process ends. Elsewhere it does nothing.
void keepLoadedLibrariesResident();

} // namespace frontend
