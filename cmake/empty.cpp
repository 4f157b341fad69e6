// Placeholder for a subject folder that has no sources of one kind yet.
