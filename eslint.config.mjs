// eslint over every JavaScript file of the tree (tools/lint-js): the page's scripts, the module's
// page side, the service worker, the browser tests and the benchmark.
import js from '@eslint/js';
import globals from 'globals';

// What the page's first script defines for the others.
const page = {
    SITE: 'readonly',
    CACHE: 'readonly',
    KEPT_SETS: 'readonly',
    Module: 'readonly'
};
// What emscripten's module gives the scripts run ahead of it.
const emscripten = {
    FS: 'readonly',
    addRunDependency: 'readonly',
    removeRunDependency: 'readonly'
};

export default [
    {ignores: ['**/node_modules/**', 'build*/**']},
    js.configs.recommended,
    {
        rules: {
            'no-unused-vars': ['error', {args: 'none', caughtErrors: 'none'}],
            eqeqeq: ['error', 'always'],
            'no-var': 'off',
        },
    },
    {
        files: ['platform/web/js/page/*.js'],
        languageOptions: {sourceType: 'script', globals: {...globals.browser, ...page}},
    },
    {
        files: ['platform/web/js/module/*.js'],
        languageOptions: {sourceType: 'script', globals: {...globals.browser, ...page, ...emscripten}},
    },
    {
        files: ['platform/web/sw.js'],
        languageOptions: {sourceType: 'script', globals: globals.serviceworker},
    },
    {
        // The tests hand functions to the page to run there, so they see the page's names too.
        files: ['tests/**/*.mjs', 'bench/**/*.mjs'],
        languageOptions: {sourceType: 'module', globals: {...globals.node, ...globals.browser, ...page}},
    },
];
