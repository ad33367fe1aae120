// Browser detection and launch: not written yet.
