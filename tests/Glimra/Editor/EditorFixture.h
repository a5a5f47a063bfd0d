#pragma once

#include "../Delivery/DeliveryFixture.h"
#include "Glimra/Editor/Editor.h"
#include "Glimra/Marking/Model/Tool.h"

namespace Glimra {

/// Kept shots, and an editor over them.
class EditorFixture : public DeliveryFixture {
protected:
    using HistoryItem = Dorravan::HistoryItem;

    /// Keeps the shot and waits until its text has been read.
    HistoryItem keep(const ShotDocument& document, const ShotSource& source = {})
    {
        std::optional<HistoryItem> added;
        library.add(document, source, [&](const auto& item) { added = item; });
        settle();
        EXPECT_TRUE(added);
        EXPECT_TRUE(Testing::eventually([&] { return library.item(added->id)->isRead == true; }));
        return *library.item(added->id);
    }

    /// Opens it and waits until it is shown.
    void open(Editor& shown, QUuid id)
    {
        shown.open(id);
        EXPECT_TRUE(Testing::eventually([&] { return shown.shows(id); }));
    }

    static Fennimor::Annotation arrow()
    {
        return Fennimor::Annotation(Fennimor::AnnotationKind::arrow, Fennimor::Point(20, 20), Fennimor::Point(120, 80),
                                    MarkModel::styleFor(Tool::arrow));
    }

    /// The stored picture of a kept shot.
    QImage storedPicture(QUuid id)
    {
        std::optional<ShotDocument> stored;
        const Job job = library.document(id, &context, [&](const auto& document) { stored = *document; });
        EXPECT_TRUE(Testing::eventually([&] { return stored.has_value(); }));
        return stored ? stored->image : QImage();
    }

    QObject context;
};

} // namespace Glimra
