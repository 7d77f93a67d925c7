#pragma once

#include <QLockFile>
#include <memory>

class App;

// One copy of the program a data folder: two copies on the same results would each save over
// the other's scores unseen.
class SingleCopy
{
public:
    // Takes the data folder for this copy until it ends. False when another running copy holds
    // it: the user has then been told, in the build's language, and nothing of the results was
    // read or written. A lock left by a copy that was killed is taken over. A folder where no
    // lock can be made (read-only) is used without one, as nothing can be saved there.
    bool claim(App &a);

    // The lock's file in the data folder.
    static QString lockPath(const App &a);

private:
    std::unique_ptr<QLockFile> m_lock;
};
