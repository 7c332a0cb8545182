#pragma once

#include <QString>

#include <memory>
#include <string>

class QLibrary;

namespace qorzul {

// A part of the program kept in a library of its own and opened the first time it is needed (the
// network ports, printing), so that a run which never uses it never loads it nor what it links.
// A module is looked for beside the program and in the program's own library folder only, never
// on a search path or in the current folder, and it stays loaded until the program ends.
class ProgramModule {
public:
    // name: the file's name without its ending ("qorzul-network").
    explicit ProgramModule(const char* name);
    // The library stays loaded: objects it made may outlive this.
    ~ProgramModule();

    // The entry point called `symbol`, loading the module first if need be; null when the module
    // or the entry point cannot be found, with the reason in error().
    void* entry(const char* symbol);
    // Why the last entry() failed and what mends it ("qorzul-network is missing: ... Installing
    // the program again puts it back."), for the caller to say what cannot be done without it.
    const std::string& error() const { return m_error; }

    // Where modules are looked for: the folder the program was installed in ("" for beside the
    // program and its library folder, as installed). The build tree's test programs, which live
    // elsewhere, name the folder the modules were built in.
    static void lookIn(const QString& folder);

private:
    // The module from the first folder that has it; none, with the reason in m_error, when no
    // folder has it or it does not load.
    std::unique_ptr<QLibrary> load();

    const char* m_name;
    std::unique_ptr<QLibrary> m_library; // once loaded
    std::string m_error;
};

} // namespace qorzul
