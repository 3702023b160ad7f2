#pragma once

#include "files/Tasks.h"
#include "support/DrawingTest.h"

/// A progress panel that keeps what it is told.
class RecordingPanel : public KOVIProgressTaskUI
{
public:
    void SetTitle(const KOVUnicodeString& text, const KOVString&) override { title = text; }
    void SetRange(int, int) override {}
    void SetObject(const KOVUnicodeString& name) override { object = name; }
    void SetProgress(int value) override { values.push_back(value); }
    bool IsInterrupted() const override { return interrupted; }

    KOVUnicodeString title;
    KOVUnicodeString object;
    std::vector<int> values;
    bool interrupted = false;
};

/// Sets an environment variable for as long as it lasts.
class Variable
{
public:
    explicit Variable(const char* name) : _name(name) { setenv(name, "", 1); }
    ~Variable() { unsetenv(_name); }

private:
    const char* _name;
};

class ImportTest : public DrawingTest
{
protected:
    ImportTest();
    ~ImportTest() override;

    void Import(const std::filesystem::path& file);
    /// Writes the file in a folder of the test's own, and imports it.
    void Import(const std::string& name, const std::string& content);
    /// A page whose user units are millimetres, stroked and not filled.
    void ImportSvg(int width, int height, const std::string& body);

    const KOVHandle<RecordingPanel> panel = KOVMake<RecordingPanel>();

private:
    std::filesystem::path _folder;
};

KOVVisPropertiesValues LookOf(const Item& item);
