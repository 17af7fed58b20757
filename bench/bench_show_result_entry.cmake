set(BENCH_DEPS forms_numeric searchserver entry platform_controls platform_settings Qt6::Widgets)
